/*
 * Maintains the records of owned avatars and frames and the two in use. At load, older records are
 * carried over, those that are not profile items are dropped, and the defaults are filled in.
 * Later grants come through AddItem or CheckUnlockAll, and Equip accepts just what HasItem
 * confirms. Equip and SetNickName dispatch OnProfileChanged after requesting a save.
 */
#include "game/save/player_profile.h"

#include "framework/helpers/collections.h"
#include "framework/helpers/number_text.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/condition_helper.h"
#include "game/helpers/facade.h"
#include "game/save/lookup.h"
#include "game/save/notices.h"
#include "game/session/net_client_manager.h"

namespace game {
namespace {

bool IsOfKind(const TItem* spec, eProfileType kind) {
    return spec && spec->main_type == eItemMainType::PROFILE && spec->arg_a == static_cast<int>(kind);
}

bool IsMarkedDefault(const TItem& spec) {
    return spec.main_type == eItemMainType::PROFILE && spec.arg_b == 1;
}

std::vector<eItem> DefaultAvatars() {
    std::vector<eItem> avatars;
    for (const TAvatar& spec : Facade::Spec()->TAvatar().All()) {
        const std::optional<eItem> type = PlayerProfile::TryGetItemType(spec.itemName);
        if (type && PlayerProfile::IsDefaultCondition(spec)) avatars.push_back(*type);
    }
    return avatars;
}

std::vector<eItem> DefaultFrames() {
    std::vector<eItem> frames;
    for (const TItem& spec : Facade::Spec()->TItem().All()) {
        if (IsMarkedDefault(spec) && IsOfKind(&spec, eProfileType::FRAME)) frames.push_back(spec.Type);
    }
    return frames;
}

}  // namespace

void PlayerProfile::InitData() {
    // Migration precedes the filter so that carried-over items are checked against the item table
    // too. The defaults come last because GrantDefaults has to see which records are left.
    MigrateLegacyItems();
    std::erase_if(ProfileItems, [](const auto& item) {
        return !item->SpecItem() || item->SpecItem()->main_type != eItemMainType::PROFILE;
    });
    EnsureDefaultItems();
}

void PlayerProfile::MigrateLegacyItems() {
    if (Items.empty()) return;
    // Older items are copied just when the new list is empty, so existing records are not doubled.
    // Clearing Items afterwards makes this a one-time step.
    if (ProfileItems.empty()) {
        for (const auto& item : Items) ProfileItems.push_back(std::make_shared<ItemProfile>(item->Id, item->Amount));
    }
    Items.clear();
    RequestSave();
}

void PlayerProfile::EnsureDefaultItems() {
    GrantDefaults(DefaultAvatars(), EquippedAvatar);
    GrantDefaults(DefaultFrames(), EquippedFrame);
}

void PlayerProfile::GrantDefaults(const std::vector<eItem>& defaults, eItem& equipped) {
    for (const eItem type : defaults) {
        // CheckAndCreate is used rather than AddItem, so defaults request no badge check.
        if (CheckAndCreate(type)) RequestSave();
    }
    // A choice already made is kept; otherwise the first default in table order is worn.
    if (equipped != eItem::NONE || defaults.empty()) return;
    equipped = defaults.front();
    RequestSave();
}

std::optional<eItem> PlayerProfile::TryGetItemType(std::string_view itemName) {
    const std::optional<eItem> type = base::ParseEnum<eItem>(itemName);
    // An unparsable name is an empty optional, which does not equal NONE and is returned as it is;
    // a parsed NONE becomes empty too.
    return type == eItem::NONE ? std::nullopt : type;
}

bool PlayerProfile::IsDefaultCondition(const TAvatar& spec) {
    return spec.conditionType == eConditionType::None;
}

bool PlayerProfile::IsDefaultItem(eItem type) {
    const TItem* spec = SpecExtension::Get(type);
    // Two sources count: the mark on the item row, and an avatar row without an unlock condition.
    return (spec && IsMarkedDefault(*spec)) || Contains(DefaultAvatars(), type);
}

std::shared_ptr<ItemProfile> PlayerProfile::Get(eItem type) const {
    return FindBy(ProfileItems, &ItemProfile::Id, type);
}

bool PlayerProfile::HasItem(eItem type) const {
    const auto item = Get(type);
    return item && item->Amount > 0;
}

bool PlayerProfile::CheckAndCreate(eItem type) {
    if (Exists(type)) return false;
    ProfileItems.push_back(std::make_shared<ItemProfile>(type, 1));
    return true;
}

bool PlayerProfile::AddItem(eItem type) {
    if (HasItem(type)) return false;
    CheckAndCreate(type);
    RequestBadgeCheck(eRedDotFlag::PROFILE);
    return true;
}

bool PlayerProfile::CheckUnlockAll() {
    bool isGranted = false;
    for (const TAvatar& spec : Facade::Spec()->TAvatar().All()) {
        const std::optional<eItem> type = TryGetItemType(spec.itemName);
        // The |= keeps calling AddItem after the first grant, where || would stop. AddItem itself
        // requests no save, so one request below covers the batch.
        if (type && ConditionHelper::IsSatisfied(spec.conditionType, spec.condtionValue)) isGranted |= AddItem(*type);
    }
    if (isGranted) RequestSave();
    return isGranted;
}

bool PlayerProfile::HasUnviewed() const {
    return std::ranges::any_of(ProfileItems, [this](const auto& item) {
        // Defaults are excluded, or a new profile would show as unviewed from the start.
        return item->Amount >= 1 && !Contains(ViewedItems, item->Id) && !IsDefaultItem(item->Id);
    });
}

void PlayerProfile::MarkViewed(eProfileType kind) {
    bool isChanged = false;
    for (const auto& item : GetOwnedByType(kind)) {
        if (item->Amount >= 1) isChanged |= framework::ListExtension::AddUnique(ViewedItems, item->Id);
    }
    if (!isChanged) return;
    RequestSave();
    RequestBadgeCheck(eRedDotFlag::PROFILE);
}

SharedList<ItemProfile> PlayerProfile::GetOwnedByType(eProfileType kind) const {
    // The list is copied and thinned, leaving ProfileItems whole; the records themselves are
    // shared with it.
    SharedList<ItemProfile> owned = ProfileItems;
    std::erase_if(owned, [kind](const auto& item) { return !IsOfKind(item->SpecItem(), kind); });
    return owned;
}

bool PlayerProfile::Equip(eItem type) {
    if (!HasItem(type)) return false;
    const TItem* spec = SpecExtension::Get(type);
    // IsOfKind is false for a null row, so an item without one falls through to the refusal.
    if (IsOfKind(spec, eProfileType::FRAME)) {
        EquippedFrame = type;
    } else if (IsOfKind(spec, eProfileType::AVATAR)) {
        EquippedAvatar = type;
    } else {
        return false;
    }
    RequestSave();
    OnProfileChanged.Dispatch();
    return true;
}

std::string PlayerProfile::GetDisplayName() const {
    return framework::Utils::DisplayNickName(NickName, NetClientManager::Inst()->Uid());
}

void PlayerProfile::SetNickName(std::string name) {
    NickName = std::move(name);
    // Counted even for the first name, which uses up the free change.
    ++NameChangeCount;
    RequestSave();
    OnProfileChanged.Dispatch();
}

}  // namespace game
