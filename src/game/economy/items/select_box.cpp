/*
 * Keeps the player's unopened choice boxes and the choices made for them, and checks a choice
 * against the tables when it is made, when it is read and when the part is initialised.
 * `PlayerSelectBox` holds the two lists; `SelectBoxManager` adds the table rules, the key and the
 * save request. A choice goes in through `Select`, is read back by `GetSelected` and is used up,
 * together with one box, by `TryClaim`.
 */
#include "game/economy/items/select_box.h"

#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/lookup.h"
#include "game/save/pd_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_info.h"

namespace game {
namespace {

/// Null unless the chest is one of the box's choices.
const TSelectChest* FindChoice(eItem boxType, int chestId) {
    const TSelectChest* chest = Facade::Spec()->TSelectChest().Get(chestId);
    // The order counts: `IsSelectBox` makes sure of the item row before `arg_a`, the box's group
    // of choices, is read from it.
    const bool isValid =
        chest && SelectBoxManager::IsSelectBox(boxType) && chest->group_id == SpecExtension::Get(boxType)->arg_a;
    return isValid ? chest : nullptr;
}

std::string ResolveKey(eItem boxType, std::string_view key) {
    return key.empty() ? base::EnumName(boxType) : std::string(key);
}

PlayerSelectBox& Boxes() {
    return *PDManager::Data().SelectBox;
}

}  // namespace

void PlayerSelectBox::InitData() {
    // An empty key is dropped because the manager's lookups put the box's name in its place and
    // wouldn't find the choice.
    std::erase_if(Selections, [](const SelectBoxSelectData& choice) {
        return choice.Key.empty() || !FindChoice(choice.Id, choice.ChestId);
    });
}

ItemDataSelectBox PlayerSelectBox::AddItem(eItem type) {
    return Items.emplace_back(Root().Info->CreateUid(), type);
}

bool PlayerSelectBox::RemoveItem(int64_t uid) {
    return std::erase_if(Items, [uid](const ItemDataSelectBox& box) { return box.Uid == uid; }) > 0;
}

std::optional<ItemDataSelectBox> PlayerSelectBox::GetFirstInstance(eItem type) const {
    const ItemDataSelectBox* box = FindBy(Items, &ItemDataSelectBox::Id, type);
    return box ? std::optional(*box) : std::nullopt;
}

int PlayerSelectBox::GetCount(eItem type) const {
    return static_cast<int>(std::ranges::count(Items, type, &ItemDataSelectBox::Id));
}

void PlayerSelectBox::SetSelect(std::string_view key, eItem type, int chestId) {
    // One choice per key: choosing again replaces the chest in the same record.
    SelectBoxSelectData* choice = FindBy(Selections, &SelectBoxSelectData::Key, key);
    (choice ? *choice : Selections.emplace_back(std::string(key), type)).ChestId = chestId;
}

int PlayerSelectBox::GetSelect(std::string_view key) const {
    const SelectBoxSelectData* choice = FindBy(Selections, &SelectBoxSelectData::Key, key);
    return choice ? choice->ChestId : 0;
}

void PlayerSelectBox::ClearSelect(std::string_view key) {
    std::erase_if(Selections, [key](const SelectBoxSelectData& choice) { return choice.Key == key; });
}

namespace SelectBoxManager {

bool IsSelectBox(eItem type) {
    const TItem* spec = SpecExtension::Get(type);
    return spec && spec->main_type == eItemMainType::SELECT_BOX;
}

bool SortByOrder(const TSelectChest* a, const TSelectChest* b) {
    const auto rank = [](const TSelectChest* chest) {
        // Negated, so that the rarer item has the smaller pair: rarity 5 with id 20 ranks as (-5,
        // 20), before (-3, 10). A choice without an item row counts as rarity 0.
        return std::pair(chest->SpecItem ? -chest->SpecItem->rarity : 0, chest->reward_id);
    };
    return rank(a) < rank(b);
}

std::vector<const TSelectChest*> GetOptions(eItem boxType) {
    if (!IsSelectBox(boxType)) return {};
    auto options = SpecExtension::GetByGroupId(Facade::Spec()->TSelectChest(), SpecExtension::Get(boxType)->arg_a);
    std::ranges::stable_sort(options, SortByOrder);
    return options;
}

// Doesn't ask for a box in hand, so a choice can be stored before the box arrives; `TryClaim`
// checks for the box.
bool Select(eItem boxType, int chestId, std::string_view key) {
    if (!FindChoice(boxType, chestId)) return false;
    Boxes().SetSelect(ResolveKey(boxType, key), boxType, chestId);
    PDManager::RequestSave(eUserData::SelectBox);
    return true;
}

// Not a pure read: a stored choice that `FindChoice` refuses is cleared and a save requested, also
// when the call comes from `HasSelected`.
const TSelectChest* GetSelected(eItem boxType, std::string_view key) {
    const std::string resolvedKey = ResolveKey(boxType, key);
    const int chestId = Boxes().GetSelect(resolvedKey);
    if (chestId == 0) return nullptr;
    if (const TSelectChest* chest = FindChoice(boxType, chestId)) return chest;

    Boxes().ClearSelect(resolvedKey);
    PDManager::RequestSave(eUserData::SelectBox);
    return nullptr;
}

bool HasSelected(eItem boxType, std::string_view key) {
    return GetSelected(boxType, key) != nullptr;
}

bool TryClaim(eItem boxType, std::string_view at, std::string_view atDetail, RewardBundle* rewardBundle,
              std::string_view key) {
    const TSelectChest* chest = GetSelected(boxType, key);
    // A copy, so its `Uid` holds even if granting the reward changes `Items`.
    const std::optional<ItemDataSelectBox> box = Boxes().GetFirstInstance(boxType);
    // Settled before the grant, so a refused claim takes no box and gives no reward.
    if (!chest || !box) return false;

    ItemSystem::Add(chest->reward_id, chest->reward_count, at, atDetail, rewardBundle);
    Boxes().RemoveItem(box->Uid);
    // The choice is used up with the box; the next box under this key needs a new one.
    Boxes().ClearSelect(ResolveKey(boxType, key));
    PDManager::RequestSave(eUserData::SelectBox);
    return true;
}

}  // namespace SelectBoxManager

}  // namespace game
