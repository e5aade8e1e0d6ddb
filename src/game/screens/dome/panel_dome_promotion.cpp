/*
 * Draws the promotion tab from the saved dome data and the spec tables, and carries out the
 * level-up. Refresh rebuilds the list of science ids and then redraws; UpdateView redraws from the
 * list as it stands, so InitData has to run before the first redraw for the sciences to appear.
 * Taps lead back into the same redraw: a paid level-up saves and rebuilds the whole tab, and
 * closing a science's popup calls UpdateView again.
 */
#include "game/screens/dome/panel_dome_promotion.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/dome_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/lobby/hero/slot_stat.h"
#include "game/save/pd_manager.h"
#include "game/save/player_dome.h"
#include "game/save/player_skin.h"
#include "game/screens/dome/dome_skin_preview.h"
#include "game/screens/dome/popup_dome_science_upgrade.h"
#include "game/screens/dome/slot_dome_science.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/widgets/dynamic_scroller.h"

namespace game {

QS_COMPONENT(PanelDomePromotion);

namespace {

PlayerDome& Dome() {
    return *PDManager::Data().Dome;
}

/// The first value of the stat in a level's row; 0 without a row or without the stat.
float ValueIn(const TDomePromotion* row, eStat stat) {
    if (!row) return 0;
    // Types and values are paired by position, so the shorter list sets the limit. With three
    // types and two values, the third stat has no value to read and gives 0.
    const size_t count = std::min(row->statType.size(), row->statValue.size());
    for (size_t j = 0; j < count; ++j) {
        if (row->statType[j] == stat) return row->statValue[j];
    }
    return 0;
}

}  // namespace

void PanelDomePromotion::Bind(engine::Binder& binder) {
    binder.Field("slotTemplate", _slotTemplate);
    binder.Link("domeSkinPreview", _domeSkinPreview);
    binder.Link("txtLevel", _txtLevel);
    binder.Link("stats", _stats);
    binder.Link("goBtnLevelUp", _goBtnLevelUp);
    binder.Link("goBtnMax", _goBtnMax);
    binder.Link("imgCostIcon", _imgCostIcon);
    binder.Link("txtCost", _txtCost);
    binder.Link("txtEnhance", _txtEnhance);
    binder.Link("goEnhance", _goEnhance);
    binder.Link("goBreakThrough", _goBreakThrough);
    binder.Link("scroller", _scroller);
    binder.Link("txtHp", _txtHp);
    binder.Handler("OnClickLevelUp", &PanelDomePromotion::OnClickLevelUp);
}

void PanelDomePromotion::OnDisable() {
    // Clearing also cancels a load in progress, so a picture can't appear after the tab is hidden.
    // The next UpdateView asks for the worn skin again.
    _domeSkinPreview->Clear();
}

void PanelDomePromotion::Refresh() {
    InitData();
    UpdateView();
}

void PanelDomePromotion::InitData() {
    // Emptied first because InitData runs on each refresh and after each level-up; otherwise the
    // ids would be appended again and each science listed twice.
    _listScienceIds.clear();
    for (const TDomeScience* science : SpecExtension::GetAllOrderByNeedLevel(Facade::Spec()->TDomeScience())) {
        _listScienceIds.push_back(science->id);
    }
}

void PanelDomePromotion::UpdateView() {
    UpdatePromotion();
    RebindCells();
    // When the worn skin is already on display this returns at once, so frequent redraws don't
    // reload the picture.
    _domeSkinPreview->ShowSkin(PDManager::Data().DomeSkin->GetEquippedSkinId());
}

void PanelDomePromotion::UpdatePromotion() {
    const int level = Dome().GetLevel();
    const bool isAtCap = Dome().IsMaxLevel();
    _txtLevel->SetText(base::Format("Lv.{0}", level));
    _goBtnLevelUp->SetActive(!isAtCap);
    _goBtnMax->SetActive(isAtCap);
    TextLocalize(_txtHp, "UI_DOME_RESEARCH_STAT", Dome().GetScienceHpPercent());
    UpdateStats(level, isAtCap);
    _imgCostIcon->GetNode()->SetActive(!isAtCap);
    _txtCost->GetNode()->SetActive(!isAtCap);
    // At the cap there is no next level to price. The icon and cost text are already hidden above,
    // so the cost lookups below are skipped.
    if (isAtCap) return;

    const eItem item = Dome().GetLevelUpCostType();
    _imgCostIcon->SetSprite(ResourceManager::ItemIcon(item));
    _txtCost->SetText(framework::Utils::GetHaveNeedText(static_cast<double>(Dome().GetLevelUpHaveAmount()),
                                                        static_cast<double>(Dome().GetLevelUpCost()),
                                                        /*colorizeEnough=*/true));
    // The item that pays for the next level decides the wording: promotion stones mean a
    // breakthrough, anything else an enhancement.
    const bool isBreakthrough = item == eItem::DOME_PROMOTION_STONE;
    TextLocalize(_txtEnhance, isBreakthrough ? "SKILL_INFO_TITLE_BREAKTHROUGH" : "UI_ENHANCE");
    _goEnhance->SetActive(!isBreakthrough);
    _goBreakThrough->SetActive(isBreakthrough);
}

// A row holds the dome's whole stats at its level, so each stat shows the two levels' values side by side.
void PanelDomePromotion::UpdateStats(int level, bool isAtCap) {
    const auto& table = Facade::Spec()->TDomePromotion();
    // Level 0 has no row, so now stays null and ValueIn gives 0 for the current side. Going from
    // level 0 to a level 1 row with 100 health therefore shows 0 beside 100.
    const TDomePromotion* now = level >= 1 ? SpecExtension::GetByLevel(table, level) : nullptr;
    const TDomePromotion* next = isAtCap ? nullptr : SpecExtension::GetByLevel(table, level + 1);
    // The next level's row chooses which stats are listed, so a stat first gained there already
    // appears, with 0 as its current value. At the cap next is null and the current row is used.
    const TDomePromotion* shown = next ? next : now;
    int k = 0;
    if (shown) {
        const size_t count = std::min(shown->statType.size(), shown->statValue.size());
        for (size_t j = 0; j < count && k < std::ssize(_stats); ++j) {
            const eStat stat = shown->statType[j];
            // Skipping happens before k moves on, so an empty entry uses up no widget. With the
            // types NONE, HP and one more stat, HP goes to widget 0 and the other to widget 1, and
            // the loop at the end hides the rest.
            if (stat == eStat::NONE) continue;
            const Ref<SlotStat>& row = _stats[k++];
            row->GetNode()->SetActive(true);
            if (isAtCap) {
                row->SetData(stat, ValueIn(now, stat));
            } else {
                row->SetData(stat, ValueIn(now, stat), ValueIn(next, stat));
            }
        }
    }
    for (; k < std::ssize(_stats); ++k) _stats[k]->GetNode()->SetActive(false);
}

void PanelDomePromotion::RebindCells() {
    _scroller->Initialize<SlotDomeScience>(
        _slotTemplate, _listScienceIds,
        [self = Ref(this)](SlotDomeScience& cell, int scienceId) {
            cell.SetData(scienceId);
            // This setup runs again on later redraws. Removing the panel's own listener before
            // adding it keeps a cell that is set up twice from opening the popup twice on one tap.
            cell.onClick.RemoveListeners(self.Get());
            cell.onClick.AddListener(self.Get(), &PanelDomePromotion::OnClickScience);
        },
        /*stayScrollPosition=*/true);
}

void PanelDomePromotion::OnClickScience(int scienceId) {
    if (!Dome().IsScienceUnlocked(scienceId)) return;
    const Ref<PopupDomeScienceUpgrade> popup = PopupManager::Show<PopupDomeScienceUpgrade>();
    popup->SetData(scienceId);
    // An upgrade in the popup can change the health percentage and the cell's own state, so the
    // tab is redrawn on closing. The panel may be gone by then, hence the check on self.
    popup->AddInstantCloseAction([self = Ref(this)] {
        if (self) self->UpdateView();
    });
}

void PanelDomePromotion::OnClickLevelUp() {
    // A price in gems is confirmed first, and LevelUp runs only from the confirmation's callback.
    // Other items are spent on the tap itself.
    if (Dome().GetLevelUpCostType() == eItem::GEM) {
        PopupGemConfirm::ShowConfirmOnly(Dome().GetLevelUpCost(), [self = Ref(this)] {
            if (self) self->LevelUp();
        });
        return;
    }
    LevelUp();
}

void PanelDomePromotion::LevelUp() {
    // TryLevelUp has the final say, also after a confirmation; when it refuses, there is no sound,
    // save or redraw.
    if (!Dome().TryLevelUp()) return;
    SoundManager::PlaySFX("SFX_Upgrade");
    // The save is started but not awaited, so the redraw below follows at once from the data in
    // memory.
    PDManager::SaveImmediately().Forget();
    InitData();
    UpdateView();
}

}  // namespace game
