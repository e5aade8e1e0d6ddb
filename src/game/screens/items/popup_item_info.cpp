/*
 * Explains one item in a popup whose sections are switched on or off by the item's main type. Open
 * shows the popup and SetData looks up the item's row, then fills header, stats, description or
 * box contents, skin skill and paths in that order, since the later sections depend on whether
 * stats were found. The same popup can be bound again while it is open, when a prize inside a box
 * is tapped, so each section also has to undo what the previous item left. The remaining methods
 * read the row without testing it and rely on SetData having found one.
 */
#include "game/screens/items/popup_item_info.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "framework/helpers/ui_extension.h"
#include "framework/utils/kiv.h"
#include "game/battle/stats/stat_id.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/random_box_manager.h"
#include "game/economy/items/select_box.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/helpers/path_shortcut.h"
#include "game/helpers/pool_names.h"
#include "game/lobby/hero/slot_stat.h"
#include "game/save/pd_manager.h"
#include "game/save/player_skin.h"
#include "game/save/player_tower.h"
#include "game/save/skin_convert_util.h"
#include "game/screens/items/popup_item_percent_info.h"
#include "game/screens/items/popup_select_box.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"

namespace game {
namespace {

bool IsSkinType(eItemMainType type) {
    return type == eItemMainType::CHARACTER_SKIN || type == eItemMainType::WEAPON_SKIN ||
           type == eItemMainType::CORE_SKIN || type == eItemMainType::DOME_SKIN;
}

// An item without a row counts as rarity 0.
int RarityOf(eItem item) {
    const TItem* spec = SpecExtension::Get(item);
    return spec ? spec->rarity : 0;
}

}  // namespace

QS_COMPONENT(SlotPath);
QS_COMPONENT(PopupItemInfo);

void SlotPath::Bind(engine::Binder& binder) {
    binder.Link("txtLabel", txtLabel);
    binder.Link("btnPath", btnPath);
}

void SlotPath::Awake() {
    btnPath->onClick.AddListener(this, &SlotPath::OnClickButton);
}

void SlotPath::SetData(ePathType pathType) {
    _pathType = pathType;
    TextLocalize(txtLabel, base::Format("UI_PATH_{0}", base::EnumName(pathType)));
}

void SlotPath::OnClickButton() {
    PathShortcut::Go(_pathType);
}

// When the manager gives back no popup, the request is dropped silently.
void PopupItemInfo::Open(eItem itemId, int64_t amount, eCountMode countMode) {
    if (const auto popup = PopupManager::Show<PopupItemInfo>(ePopupType::ITEM_INFO)) {
        popup->SetData(itemId, amount, countMode);
    }
}

void PopupItemInfo::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("cellIcon", cellIcon);
    binder.Link("txtName", txtName);
    binder.Link("txtCount", txtCount);
    binder.Link("gradeObjects", gradeObjects);
    binder.OptionalLink("goDescSection", goDescSection);
    binder.Link("txtDesc", txtDesc);
    binder.Link("goRewardRoot", goRewardRoot);
    binder.Link("trRewardCellRoot", trRewardCellRoot);
    binder.Link("goQuestionButton", goQuestionButton);
    binder.Link("goSkillSection", goSkillSection);
    binder.Link("imgSkillIcon", imgSkillIcon);
    binder.Link("txtSkillName", txtSkillName);
    binder.Link("txtSkillDesc", txtSkillDesc);
    binder.Link("goPathSection", goPathSection);
    binder.Link("listSlotPath", listSlotPath);
    binder.OptionalLink("goStatSection", goStatSection);
    binder.Link("listSlotStat", listSlotStat);
    binder.Link("listSort", listSort);
    binder.Link("btnPercent", btnPercent);
    binder.Link("btnOpenSelectBox", btnOpenSelectBox);
    binder.Handler("OnClickClose", [this] { Hide(); });
    binder.Handler("OnClickPercent", &PopupItemInfo::OnClickPercent);
    binder.Handler("OnClickOpenSelectBox", &PopupItemInfo::OnClickOpenSelectBox);
    binder.Handler("OnClickQuestionButton", [] {});
}

void PopupItemInfo::SetData(eItem itemId, int64_t amount, eCountMode countMode) {
    _itemId = itemId;
    _amount = amount;
    _countMode = countMode;
    _spec = SpecExtension::Get(itemId);
    if (!_spec) {
        // Every caller passes an item that has a row; one that slips through is not worth a broken popup.
        framework::kiv::LogError(base::Format("PopupItemInfo: no item row for {0}", static_cast<int>(itemId)));
        Hide();
        return;
    }
    SetHeader();
    // Stats take the place of the description, and for items other than skins they also hide the
    // paths. A skin never shows a description, even when it has no stats, but may still show its
    // paths.
    const bool hasStats = SetStats();
    const bool isSkin = IsSkin();
    SetDescription(hasStats || isSkin);
    SetSkinSkill();
    SetPaths(hasStats && !isSkin);
    btnPercent->SetActive(_spec->main_type == eItemMainType::RANDOM_BOX);
    // A box can be viewed without being owned, for example as a prize, so the open button depends
    // on the saved count and not on the amount passed in.
    btnOpenSelectBox->SetActive(_spec->main_type == eItemMainType::SELECT_BOX &&
                                PDManager::Data().SelectBox->GetCount(_itemId) > 0);
    // Comes last because the sections above have just changed size or visibility, and the layouts
    // have to be measured with the final content.
    for (const auto& layout : listSort) layout->RebuildLayout();
}

bool PopupItemInfo::IsSkin() const {
    return IsSkinType(_spec->main_type);
}

// Each kind of item is counted in its own part of the save: currencies by item type, tower cards
// and skins by the id in arg_a. A card the player has never had, or a skin category without a save
// part, gives 0, and so does any type not listed here.
int64_t PopupItemInfo::OwnedAmount(const TItem& spec) {
    switch (spec.main_type) {
        case eItemMainType::CURRENCY: return ItemSystem::GetAmount(spec.Type);
        case eItemMainType::TOWER_CARD: {
            const auto& towers = PDManager::Data().Tower->DicTower;
            const auto found = towers.find(spec.arg_a);
            return found == towers.end() || !found->second ? 0 : found->second->Amount;
        }
        case eItemMainType::CHARACTER_SKIN:
        case eItemMainType::WEAPON_SKIN:
        case eItemMainType::CORE_SKIN:
        case eItemMainType::DOME_SKIN: {
            const PlayerSkin* part = SkinConvertUtil::GetPart(SkinConvertUtil::GetSkinCategory(spec.main_type));
            return part ? part->GetAmount(spec.arg_a) : 0;
        }
        default: return 0;
    }
}

// In Owned mode the amount given to SetData is ignored and the save is read instead.
int64_t PopupItemInfo::DisplayAmount() const {
    return _countMode == eCountMode::Owned ? OwnedAmount(*_spec) : _amount;
}

void PopupItemInfo::SetHeader() {
    const int64_t amount = DisplayAmount();
    cellIcon->SetData(std::make_shared<ItemDataConsumable>(_itemId, amount));
    txtName->SetText(_spec->GetNameLocalize());
    const std::string_view key = _countMode == eCountMode::Owned ? "UI_ITEM_OWNED" : "UI_ITEM_COUNT";
    txtCount->SetText(Localize(key, framework::Utils::GetKmbtText(static_cast<double>(amount))));
    for (size_t i = 0; i < gradeObjects.size(); ++i) {
        // Index i stands for rarity i + 1: rarity 3 lights the object at index 2, and rarity 0
        // lights none.
        gradeObjects[i]->SetActive(_spec->rarity == static_cast<int>(i) + 1);
    }
}

// Equipment gives its attack if above zero, a chip its list of stats, and a skin the stats of one
// level. Other types, and items missing from their table, give an empty list, which SetStats reads
// as having no stat section.
std::vector<std::pair<eStat, double>> PopupItemInfo::CollectStats(const TItem& spec) {
    std::vector<std::pair<eStat, double>> pairs;
    if (spec.main_type == eItemMainType::EQUIPMENT) {
        const TEquipment* row = SpecExtension::GetByItemId(Facade::Spec()->TEquipment(), spec.Type);
        if (row && row->atk_value > 0) pairs.emplace_back(eStat::ATK, row->atk_value);
    } else if (spec.main_type == eItemMainType::CHIP) {
        if (const TChip* row = SpecExtension::GetByItemId(Facade::Spec()->TChip(), spec.Type)) {
            for (size_t i = 0; i < row->stat.size(); ++i) {
                if (row->stat[i] == eStat::NONE) continue;
                // Stats and values are parallel lists that may differ in length; a stat without a
                // value is listed with 0.
                pairs.emplace_back(row->stat[i], i < row->value.size() ? row->value[i] : 0.0);
            }
        }
    } else if (IsSkinType(spec.main_type)) {
        const eSkinCategory category = SkinConvertUtil::GetSkinCategory(spec.main_type);
        const PlayerSkin* part = SkinConvertUtil::GetPart(category);
        // A skin the player does not own is previewed at level 1, an owned one at its current
        // level.
        const int level = part && part->HasSkin(spec.arg_a) ? part->GetLevel(spec.arg_a) : 1;
        if (const auto levelSpec = SkinTables::GetLevel(category, spec.arg_a, level)) {
            for (const SkinStat& stat : levelSpec->stats) {
                if (stat.stat != eStat::NONE) pairs.emplace_back(stat.stat, stat.value);
            }
        }
    }
    return pairs;
}

// The result steers the other sections. A layout without a stat section reports false even for an
// item with stats, so that its description is shown instead.
bool PopupItemInfo::SetStats() {
    if (!goStatSection) return false;
    const auto pairs = CollectStats(*_spec);
    goStatSection->SetActive(!pairs.empty());
    // Walks the slots and not the pairs: spare slots are hidden, and pairs beyond the last slot
    // are left out.
    for (size_t i = 0; i < listSlotStat.size(); ++i) {
        listSlotStat[i]->SetActive(i < pairs.size());
        if (i < pairs.size()) listSlotStat[i]->SetData(pairs[i].first, pairs[i].second);
    }
    return !pairs.empty();
}

void PopupItemInfo::SetDescription(bool isHidden) {
    if (isHidden) {
        // An earlier random box may have left its prize cells behind, so hiding the description
        // clears them too.
        ClearBoxContents();
        goQuestionButton->SetActive(false);
        if (goDescSection) goDescSection->SetActive(false);
        return;
    }
    if (goDescSection) goDescSection->SetActive(true);
    txtDesc->SetText(Localize(base::Format("Item_Desc_{0}", _spec->type_string)));
    // ShowBoxContents sets the reward area and the question button itself, which is why the
    // clearing below is skipped for boxes.
    if (_spec->main_type == eItemMainType::RANDOM_BOX) return ShowBoxContents();
    ClearBoxContents();
    goQuestionButton->SetActive(false);
}

void PopupItemInfo::ClearBoxContents() {
    goRewardRoot->SetActive(false);
    trRewardCellRoot->SetActive(false);
    framework::Utils::SetCellListSize(_listRewardCell, 0, trRewardCellRoot, ePoolUi::CellItemViewCommon);
}

// Equal rarities are ordered by item id, so two different items never tie and the order does not
// depend on the table.
bool PopupItemInfo::SortByRarityDesc(eItem a, eItem b) {
    const int rarityA = RarityOf(a), rarityB = RarityOf(b);
    if (rarityA != rarityB) return rarityA > rarityB;
    return static_cast<int>(a) < static_cast<int>(b);
}

std::vector<std::pair<eItem, int64_t>> PopupItemInfo::BoxContents(int groupId) {
    // Not trimmed: a prize that cannot come out this season is still part of the box.
    const RandomBoxBundleInfo box = RandomBoxManager::MakeRandomBoxInfo(groupId);
    std::vector<std::pair<eItem, int64_t>> contents;
    for (const auto& chest : box.allBoxes) {
        const eItem reward = chest.specBox->reward_id;
        if (!SpecExtension::Get(reward)) continue;
        // A prize listed several times appears once, with the count of its first entry: 10 of an
        // item followed by 50 of the same item shows 10. Prizes without an item row are dropped
        // before this, as a tap on one could not open anything.
        if (std::ranges::find(contents, reward, &std::pair<eItem, int64_t>::first) != contents.end()) continue;
        contents.emplace_back(reward, chest.specBox->reward_count);
    }
    std::ranges::stable_sort(contents, SortByRarityDesc, &std::pair<eItem, int64_t>::first);
    return contents;
}

void PopupItemInfo::ShowBoxContents() {
    const auto contents = BoxContents(_spec->arg_a);
    // Too many prizes for the cells: the question button stands in for them. A box with exactly
    // kMaxContentCells prizes still shows its cells.
    if (contents.size() > kMaxContentCells) {
        ClearBoxContents();
        // Has to follow ClearBoxContents, which switches this root off.
        goRewardRoot->SetActive(true);
        goQuestionButton->SetActive(true);
        return;
    }
    goRewardRoot->SetActive(true);
    trRewardCellRoot->SetActive(true);
    goQuestionButton->SetActive(false);
    // Brings the list to one cell per prize before the loop indexes it.
    framework::Utils::SetCellListSize(_listRewardCell, static_cast<int>(contents.size()), trRewardCellRoot,
                                      ePoolUi::CellItemViewCommon);
    for (size_t i = 0; i < contents.size(); ++i) {
        const auto [item, count] = contents[i];
        // The tap rebinds this very popup, and with it this cell: the lambda holds copies, not the cell.
        _listRewardCell[i]->SetData(item, count, [item, count] { Open(item, count, eCountMode::Provided); });
    }
}

// Only skins can have a skill, and a skin whose ability is NONE hides the section as well. The
// ability lookup also fills the values that are put into the description text.
void PopupItemInfo::SetSkinSkill() {
    if (!IsSkin()) return goSkillSection->SetActive(false);
    const eSkinCategory category = SkinConvertUtil::GetSkinCategory(_spec->main_type);
    const int skinId = _spec->arg_a;
    std::vector<float> values;
    const eStat ability = SkinConvertUtil::GetAbilityForDisplay(category, skinId, values);
    goSkillSection->SetActive(ability != eStat::NONE);
    if (ability == eStat::NONE) return;
    txtSkillName->SetText(Localize(SkinConvertUtil::GetSkillNameKey(category, skinId)));
    TextLocalize(txtSkillDesc, SkinConvertUtil::GetSkillDescKey(ability), false, Color{},
                 SkinConvertUtil::ToLocalizeArgs(values));
    const std::string icon = SkinConvertUtil::GetSkillIconName(category, skinId);
    // Without an icon name the image is hidden, so that the sprite of a skin shown earlier does
    // not stay.
    imgSkillIcon->SetActive(!icon.empty());
    if (!icon.empty()) imgSkillIcon->SetSprite(ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(icon));
}

void PopupItemInfo::SetPaths(bool isHidden) {
    const auto& paths = _spec->path;
    // A path leads to a screen of the lobby: in a battle, or while the game starts, there is none to go to.
    const bool isShown = !isHidden && *Facade::CurrentSceneType == eSceneType::LOBBY && !paths.empty();
    goPathSection->SetActive(isShown);
    // The loop runs even when the section is hidden, which turns off slots left on by the previous
    // item. Paths beyond the last slot are not shown.
    for (size_t i = 0; i < listSlotPath.size(); ++i) {
        const bool hasPath = isShown && i < paths.size();
        listSlotPath[i]->SetActive(hasPath);
        if (hasPath) listSlotPath[i]->SetData(paths[i]);
    }
}

// The group is the same arg_a that BoxContents reads, so the chances belong to the box on display.
void PopupItemInfo::OnClickPercent() {
    if (_spec->main_type != eItemMainType::RANDOM_BOX) return;
    PopupItemPercentInfo::OpenForGroup(_spec->arg_a);
}

void PopupItemInfo::OnClickOpenSelectBox() {
    if (_spec->main_type != eItemMainType::SELECT_BOX) return;
    // The count is read again because boxes may have been used since SetData showed the button.
    if (PDManager::Data().SelectBox->GetCount(_itemId) < 1) return;
    // The id is copied before the popup hides, and the callback holds that copy, so a later
    // confirmation still means this box even if the popup has been bound to another item.
    const eItem box = _itemId;
    Hide();
    PopupSelectBox::Open(box, [box] { PopupSelectBoxConfirm::OpenForClaim(box); }, {});
}

}  // namespace game
