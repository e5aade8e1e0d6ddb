/*
 * Shows one skin category's collection and carries out what its buttons ask. The selected id and
 * the sorted id list are the only view state kept here; ownership, level, pieces and the worn skin
 * are read from the category's part of the save on each redraw. A tap on a cell or an arrow
 * changes the selection, and UpdateView then redraws the details and the grid together. Refresh
 * has to run first, because it fills the list from which the grid and the arrows work. Unlocking
 * and equipping change the save part here, while a level-up is left to its popup.
 */
#include "game/screens/skins/panel_skin.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/lobby/hero/slot_stat.h"
#include "game/projectiles/missile_skin.h"
#include "game/save/pd_manager.h"
#include "game/save/player_skin.h"
#include "game/save/skin_convert_util.h"
#include "game/screens/skins/popup_skin_rank_up.h"
#include "game/screens/skins/popup_unlock_skin.h"
#include "game/screens/skins/skin_preview.h"
#include "game/screens/skins/skin_skill_tooltip.h"
#include "game/screens/skins/slot_skin.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/widgets/dynamic_scroller.h"

namespace game {

QS_COMPONENT(SkinCostSlot);
QS_COMPONENT(PanelSkin);

void SkinCostSlot::Bind(engine::Binder& binder) {
    binder.Link("imgIcon", imgIcon);
    binder.Link("txtCost", txtCost);
}

void SkinCostSlot::SetData(eItem item, int64_t have, int64_t need) {
    imgIcon->SetSprite(ResourceManager::ItemIcon(item));
    // The helper takes doubles, so the counts are converted; whole numbers stay exact up to 2^53.
    txtCost->SetText(framework::Utils::GetHaveNeedText(static_cast<double>(have), static_cast<double>(need),
                                                       /*colorizeEnough=*/true));
}

// Links made with OptionalLink may be absent from a category's template, and each is tested for
// null before use. Those made with Link are used without a test, so a template has to supply them.
// A link moved from one kind to the other needs its uses changed too.
void PanelSkin::Bind(engine::Binder& binder) {
    binder.Field("category", _category);
    binder.Field("rowTemplate", _rowTemplate);
    binder.Link("txtName", txtName);
    binder.Link("goStars", goStars);
    binder.Link("goBtnUnlock", goBtnUnlock);
    binder.Link("goBtnUnlockOff", goBtnUnlockOff);
    binder.Link("goBtnUpgrade", goBtnUpgrade);
    binder.Link("goBtnMax", goBtnMax);
    binder.Link("goBtnEquip", goBtnEquip);
    binder.OptionalLink("goDefaultEquip", _goDefaultEquip);
    binder.OptionalLink("goDefaultEquipped", _goDefaultEquipped);
    binder.Link("costSlots", _costSlots);
    binder.OptionalLink("imgTowerIcon", imgTowerIcon);
    binder.Link("stats", _stats);
    binder.OptionalLink("txtStatName", txtStatName);
    binder.OptionalLink("txtStatValue", txtStatValue);
    binder.OptionalLink("preview", _preview);
    binder.Link("scroller", _scroller);
    binder.OptionalLink("goSkill", goSkill);
    binder.OptionalLink("goSkillEmpty", goSkillEmpty);
    binder.OptionalLink("tooltip", _tooltip);
    binder.Handler("OnClickNext", [this] { SelectByOffset(+1); });
    binder.Handler("OnClickPrev", [this] { SelectByOffset(-1); });
    binder.Handler("OnClickUnlock", &PanelSkin::OnClickUnlock);
    binder.Handler("OnClickUpgrade", &PanelSkin::OnClickUpgrade);
    binder.Handler("OnClickEquip", &PanelSkin::OnClickEquip);
    binder.Handler("OnClickIcon", &PanelSkin::OnClickIcon);
}

// Looked up again on each call instead of being kept, so the panel holds no reference into the
// save. The result is dereferenced unchecked: the bound category must be one that has a part.
PlayerSkin& PanelSkin::Part() const {
    return *SkinConvertUtil::GetPart(_category);
}

void PanelSkin::Refresh(int skinId) {
    // Only negative ids are replaced by the worn skin; zero passes through as an id of its own.
    // The list is built before the view, since UpdateView hands it to the scroller.
    _selectedSkinId = skinId < 0 ? Part().GetEquippedSkinId() : skinId;
    InitData();
    UpdateView();
}

// The order is made here only: after an unlock, and not after a level-up or an equip, so that the grid stays put.
void PanelSkin::InitData() {
    _listSkinIds.clear();
    // Every skin of the category goes in, owned or not, so locked ones can be selected and
    // unlocked from the grid.
    for (const SkinSpec& skin : SkinTables::All(_category)) _listSkinIds.push_back(skin.id);
    SkinConvertUtil::SortSkinIdsByRarityDesc(_listSkinIds, _category);
}

// Redraws everything that depends on the selection or on the save, without touching the order of
// the list. Call it after either of them changes.
void PanelSkin::UpdateView() {
    const int id = _selectedSkinId;
    if (const auto skin = SkinTables::Get(_category, id)) txtName->SetText(Localize(skin->name));
    const bool isOwned = Part().HasSkin(id);
    const int level = Part().GetLevel(id);
    // Stars fill from the left: at level 3 with five stars, indexes 0 to 2 are lit. The ownership
    // test keeps all of them dark for a locked skin, whatever level the save part reports for it.
    for (int i = 0; i < std::ssize(goStars); ++i) goStars[i]->SetActive(isOwned && i < level);
    UpdateActionButton(isOwned);
    UpdateTowerIcon();
    if (_preview) _preview->Show(_category, id);
    UpdateStats();
    RebindCells();
    if (goSkill) goSkill->SetActive(id != PlayerSkin::DEFAULT_SKIN_ID);
    if (goSkillEmpty) goSkillEmpty->SetActive(id == PlayerSkin::DEFAULT_SKIN_ID);
}

// Exactly one of unlock, upgrade and max is on: unlock for a skin not owned, max for an owned one
// at its top level, upgrade for the rest. The equip button is decided apart from them, so an owned
// skin that is not worn shows it beside upgrade or max.
void PanelSkin::UpdateActionButton(bool isOwned) {
    const int id = _selectedSkinId;
    const bool isMax = isOwned && Part().IsMaxLevel(id);
    const bool isEquipped = Part().IsEquipped(id);
    goBtnUnlock->SetActive(!isOwned);
    goBtnUpgrade->SetActive(isOwned && !isMax);
    goBtnMax->SetActive(isMax);
    goBtnEquip->SetActive(isOwned && !isEquipped);
    // This optional pair looks only at whether the skin is worn, not at whether it is owned.
    if (_goDefaultEquip) _goDefaultEquip->SetActive(!isEquipped);
    if (_goDefaultEquipped) _goDefaultEquipped->SetActive(isEquipped);
    // At the top level there is no next step to pay for, so the price is hidden.
    UpdateCost(!isMax);
}

// The pieces held are always the skin's own, whatever item the price names.
void PanelSkin::UpdateCost(bool isShown) {
    const int id = _selectedSkinId;
    const eItem item = Part().GetUpgradeItem(id);
    const int64_t need = Part().GetNeedAmount(id);
    const int64_t have = Part().GetAmount(id);
    // The hero's price is left as it was at the top level; the others still say whether pieces are lacking.
    if (_category != eSkinCategory::CHARACTER || isShown) goBtnUnlockOff->SetActive(have < need);
    for (int i = 0; i < std::ssize(_costSlots); ++i) {
        // Only the first slot can ever show a price; any others in the template are switched off.
        // A hero's price appears even when no item is named, while the other categories need a
        // real item.
        const bool isSlotShown = i == 0 && isShown && (_category == eSkinCategory::CHARACTER || item != eItem::NONE);
        _costSlots[i]->GetNode()->SetActive(isSlotShown);
        if (isSlotShown) _costSlots[i]->SetData(item, have, need);
    }
}

void PanelSkin::UpdateTowerIcon() {
    if (!imgTowerIcon) return;
    // A skin without a skill icon of its own falls back to the category's default one, so the
    // picture does not keep the previous selection's icon.
    std::string icon = SkinConvertUtil::GetSkillIconName(_category, _selectedSkinId);
    if (icon.empty()) icon = SkinConvertUtil::GetDefaultSkinIcon(_category);
    imgTowerIcon->SetSprite(engine::Sprite::Find(icon));
}

void PanelSkin::UpdateStats() {
    const auto level = Part().GetCostSpecLevel(_selectedSkinId);
    // Empty stat entries are dropped first, so the slots fill without gaps. If the save part gives
    // no level row, the list stays empty, which blanks the texts and hides every slot below.
    std::vector<SkinStat> shown;
    if (level)
        std::ranges::copy_if(level->stats, std::back_inserter(shown),
                             [](const SkinStat& stat) { return stat.stat != eStat::NONE; });

    // A weapon names only its first stat.
    if (txtStatName && txtStatValue) {
        txtStatName->SetText(shown.empty() ? std::string() : StatHelper::GetStatName(shown.front().stat));
        txtStatValue->SetText(shown.empty()
                                  ? std::string()
                                  : StatHelper::GetValueForDisplay(shown.front().stat, shown.front().value,
                                                                   /*isAddSuffix=*/true, /*isAddPrefix=*/true));
    }
    // With two stats and four slots, slots 0 and 1 are filled and 2 and 3 hidden. Stats beyond the
    // number of slots are not shown.
    for (int i = 0; i < std::ssize(_stats); ++i) {
        const bool isUsed = i < std::ssize(shown);
        _stats[i]->GetNode()->SetActive(isUsed);
        if (isUsed) _stats[i]->SetData(shown[i].stat, shown[i].value);
    }
}

void PanelSkin::RebindCells() {
    // The whole grid is bound again even when only the selection mark moves, so the scroll
    // position is kept; otherwise a tap far down the list would throw the player back to the top.
    _scroller->InitializeRows<RowSkin>(
        _rowTemplate, _listSkinIds,
        [self = Ref(this)](RowSkin& row, std::span<const int> rowSkinIds) { self->OnRowBind(row, rowSkinIds); },
        /*stayScrollPosition=*/true);
}

void PanelSkin::OnRowBind(RowSkin& row, std::span<const int> rowSkinIds) {
    row.SetRowData(_category, rowSkinIds, [this](int skinId) { return GetCellState(skinId); });
    // Rows are bound repeatedly, so the panel's earlier listener is removed before it is added
    // again. Without this, one tap would be handled once for each binding.
    row.onClickSlot.RemoveListeners(this);
    row.onClickSlot.AddListener(this, &PanelSkin::OnClickSlot);
}

SkinCellState PanelSkin::GetCellState(int skinId) const {
    return {.isSelected = skinId == _selectedSkinId,
            .isEquipped = Part().IsEquipped(skinId),
            .isOwned = Part().HasSkin(skinId)};
}

void PanelSkin::OnClickSlot(int skinId) {
    // Tapping the selected skin again would only redraw the same view, so it is ignored.
    if (skinId == _selectedSkinId) return;
    _selectedSkinId = skinId;
    UpdateView();
}

// Wraps at both ends. A selection that is not in the list counts as the first.
void PanelSkin::SelectByOffset(int offset) {
    const int count = static_cast<int>(_listSkinIds.size());
    if (count == 0) return;
    const auto found = std::ranges::find(_listSkinIds, _selectedSkinId);
    const int position = found == _listSkinIds.end() ? 0 : static_cast<int>(found - _listSkinIds.begin());
    // The remainder of a negative number is negative in C++, hence the added count. With 5 skins,
    // going back from 0 gives -1 % 5 = -1, then (-1 + 5) % 5 = 4, the last; going on from 4 gives
    // 5 % 5 = 0, the first.
    const int next = _listSkinIds[((position + offset) % count + count) % count];
    if (next == _selectedSkinId) return;
    _selectedSkinId = next;
    UpdateView();
}

void PanelSkin::OnClickUnlock() {
    const int id = _selectedSkinId;
    // When the save part refuses the skin, nothing is redrawn, played or saved. After a success
    // the list is sorted again before the view is drawn from it.
    if (!Part().AddSkin(id)) return;
    InitData();
    UpdateView();
    SoundManager::PlaySFX("SFX_Unlock");
    PDManager::SaveImmediately().Forget();
    PopupManager::Show<PopupUnlockSkin>()->SetData(_category, id);
}

void PanelSkin::OnClickUpgrade() {
    const Ref<PopupSkinRankUp> popup = PopupManager::Show<PopupSkinRankUp>();
    popup->SetData(_category, _selectedSkinId);
    // The panel changes and saves nothing itself here. It redraws when the popup closes, since
    // stars, stats, price and buttons may all differ by then.
    popup->AddInstantCloseAction([self = Ref(this)] {
        if (self) self->UpdateView();
    });
}

void PanelSkin::OnClickEquip() {
    if (!Part().Equip(_selectedSkinId)) return;
    // Only weapons have missile looks to prepare, and this follows Equip so that the new choice is
    // already in place.
    if (_category == eSkinCategory::WEAPON) MissileSkinProvider::Prepare();
    UpdateView();
    SoundManager::PlaySFX("SFX_Equip");
    PDManager::SaveImmediately().Forget();
}

void PanelSkin::OnClickIcon() {
    if (_tooltip) _tooltip->Show(_category, _selectedSkinId);
}

}  // namespace game
