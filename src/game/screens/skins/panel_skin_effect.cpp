/*
 * Lists the owned skins whose ability is available, puts those abilities on and off, and shows
 * which tower kinds are in use. A tap on a row goes out as an event to the panel, which changes
 * the save part and then redraws the rows and the equipped slots from it. The rows and slots hold
 * no equipped state of their own but ask the save part each time they draw. The chosen filter is
 * shared by the list and the filter buttons, so the list must be rebuilt after it changes and
 * before the cells are bound.
 */
#include "game/screens/skins/panel_skin_effect.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/gamedata/localize.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/lobby/tutorial/tutorial_target.h"
#include "game/save/pd_manager.h"
#include "game/save/player_skin.h"
#include "game/save/skin_convert_util.h"
#include "game/shell/sound_manager.h"
#include "game/shell/widgets/dynamic_scroller.h"

namespace game {

QS_COMPONENT(SlotSkinEffect);
QS_COMPONENT(SlotSkinEffectEquip);
QS_COMPONENT(SlotEffectFilter);
QS_COMPONENT(PanelSkinEffect);

std::string AbilityIconName(eSkinCategory category, int skinId) {
    return SkinConvertUtil::GetSkillIconName(category, skinId);
}

namespace {

/// For the dome, the kind's icon is the skill of one of its skins; for the others, that of the kind's tower.
std::string TowerKindIconName(eSkinCategory category, eTowerType towerType, int domeSkinId) {
    // The dome goes by the skin id passed in and ignores the tower kind, so its callers must
    // choose a skin first. For the other categories that id is unused.
    if (category == eSkinCategory::DOME) return SkinConvertUtil::GetDomeSkinSkillIcon(domeSkinId);
    // The first skin in table order that belongs to the kind lends its icon; with no such skin the
    // name comes back empty.
    for (const SkinSpec& skin : SkinTables::All(category)) {
        if (skin.tower == towerType) return SkinConvertUtil::GetSkillIconName(category, skin.id);
    }
    return {};
}

}  // namespace

void SlotSkinEffect::Bind(engine::Binder& binder) {
    binder.Link("imgIcon", _imgIcon);
    binder.Link("txtDesc", _txtDesc);
    binder.Link("txtLevel", _txtLevel);
    binder.Link("goEquip", _goEquip);
    binder.Link("goUnEquip", _goUnEquip);
    binder.Link("tutorialTarget", _tutorialTarget);
    binder.Handler("OnClickEquip", &SlotSkinEffect::OnClickEquip);
    binder.Handler("OnClickUnequip", &SlotSkinEffect::OnClickUnequip);
}

void SlotSkinEffect::SetData(eSkinCategory category, int skinId) {
    _category = category;
    _skinId = skinId;
    const PlayerAbilitySkin& part = *SkinConvertUtil::GetAbilityPart(category);
    // Cells are reused, so the previous skin's values are dropped before the lookup below, which
    // both returns the stat and fills this vector.
    _values.clear();
    const eStat stat = SkinConvertUtil::GetAbilityForDisplay(category, skinId, _values);
    // A skin with no ability to display ends here: the texts, icon and buttons are not updated,
    // and the cell is not switched on.
    if (stat == eStat::NONE) return;

    // The icon is replaced only when the sprite is found; otherwise the cell keeps the one it had.
    if (const auto icon = engine::Sprite::Find(AbilityIconName(category, skinId))) _imgIcon->SetSprite(icon);
    // The wording differs by category: a core's sentence is built from its skin id alone, a hero's
    // takes one integer, and the remaining case passes all the values as arguments.
    if (category == eSkinCategory::CORE) {
        _txtDesc->SetText(SkinConvertUtil::BuildCoreSkillDesc(skinId));
    } else if (category == eSkinCategory::CHARACTER) {
        // The hero's ability is a whole number.
        const int value = _values.empty() ? 0 : static_cast<int>(_values.front());
        // The cast cuts the fraction off instead of rounding, so 12.9 would read 12. An empty list
        // of values reads 0.
        TextLocalize(_txtDesc, SkinConvertUtil::GetSkillDescKey(stat), value);
    } else {
        TextLocalize(_txtDesc, SkinConvertUtil::GetSkillDescKey(stat), false, Color{},
                     SkinConvertUtil::ToLocalizeArgs(_values));
    }
    _txtLevel->SetText(base::Format("Lv.{0}", part.GetLevel(skinId)));
    UpdateView();
    GetNode()->SetActive(true);
}

void SlotSkinEffect::UpdateView() {
    // Asked of the save part on each call, so exactly one of the two buttons shows, matching what
    // is really on.
    const bool isEquipped = SkinConvertUtil::GetAbilityPart(_category)->IsAbilityEquipped(_skinId);
    _goEquip->SetActive(!isEquipped);
    _goUnEquip->SetActive(isEquipped);
}

void SlotSkinEffect::SetTutorialTarget(bool isTarget) {
    _tutorialTarget->SetEnabled(isTarget);
}

void SlotSkinEffect::OnClickEquip() {
    // The listeners are told first, so the panel has its chance to put the ability on before the
    // tutorial hears of it. The row does not learn whether that succeeded, and the tutorial event
    // is sent either way.
    onClickEquip.Dispatch(_skinId);
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::EQUIP_SKIN_EFFECT);
}

void SlotSkinEffect::OnClickUnequip() {
    onClickUnequip.Dispatch(_skinId);
}

void SlotSkinEffectEquip::Bind(engine::Binder& binder) {
    binder.Link("imgIcon", _imgIcon);
    binder.Link("goEquipCountSlot", _goEquipCountSlot);
}

void SlotSkinEffectEquip::SetData(eSkinCategory category, eTowerType towerType) {
    _category = category;
    _towerType = towerType;
    UpdateView();
}

void SlotSkinEffectEquip::UpdateView() {
    const bool isEmpty = _towerType == eTowerType::NONE;
    _imgIcon->GetNode()->SetActive(!isEmpty);
    const PlayerAbilitySkin& part = *SkinConvertUtil::GetAbilityPart(_category);
    // An unused slot counts as zero, so its pips are put out along with its icon. With three pips
    // and two abilities of the kind on, the first two light up.
    const int count = isEmpty ? 0 : part.GetEquippedAbilityCount(_towerType);
    for (int i = 0; i < std::ssize(_goEquipCountSlot); ++i) _goEquipCountSlot[i]->SetActive(i < count);
    if (isEmpty) return;
    // The slot shows what is in use, so a dome's icon comes from the skin equipped for this kind.
    const int domeSkinId = _category == eSkinCategory::DOME
                               ? PDManager::Data().DomeSkin->GetEquippedAbilitySkinId(_towerType)
                               : PlayerAbilitySkin::kNone;
    _imgIcon->SetSprite(engine::Sprite::Find(TowerKindIconName(_category, _towerType, domeSkinId)));
}

void SlotEffectFilter::Bind(engine::Binder& binder) {
    binder.Link("goSelected", goSelected);
    binder.Link("goAll", goAll);
    binder.Link("imgTower", imgTower);
}

// The kind none stands for the button that shows everything; it has a picture of its own and needs
// no tower icon.
void SlotEffectFilter::SetTowerType(eSkinCategory category, eTowerType towerType) {
    _towerType = towerType;
    const bool isAll = towerType == eTowerType::NONE;
    goAll->SetActive(isAll);
    imgTower->GetNode()->SetActive(!isAll);
    if (isAll) return;
    // A filter can be offered while nothing of its kind is on, so the dome's icon is taken from an
    // owned skin here and not from an equipped one.
    const int domeSkinId = category == eSkinCategory::DOME
                               ? PDManager::Data().DomeSkin->GetOwnedAbilitySkinId(towerType)
                               : PlayerAbilitySkin::kNone;
    imgTower->SetSprite(engine::Sprite::Find(TowerKindIconName(category, towerType, domeSkinId)));
}

void SlotEffectFilter::SetData(bool isSelected) {
    goSelected->SetActive(isSelected);
    const Ref<engine::Button> button = GetComponent<engine::Button>();
    // Called on every refresh, so the old listener goes first, or one tap would be reported
    // several times. The handler reads the kind at the moment of the tap, and so follows a later
    // SetTowerType.
    button->onClick.RemoveListeners(this);
    button->onClick.AddListener(this, [this] { onClick.Dispatch(_towerType); });
}

void PanelSkinEffect::Bind(engine::Binder& binder) {
    binder.Field("category", _category);
    binder.Field("cellTemplate", _cellTemplate);
    binder.Link("goFilterRoot", _goFilterRoot);
    binder.Link("scroller", _scroller);
    binder.Link("filters", _filters);
    binder.Link("equipment", _equipment);
    binder.Handler("OnClickFilter", &PanelSkinEffect::OnClickFilter);
}

PlayerAbilitySkin& PanelSkinEffect::Part() const {
    return *SkinConvertUtil::GetAbilityPart(_category);
}

void PanelSkinEffect::Refresh() {
    // The list comes first because the cells are bound from it. The filter buttons and the
    // equipped slots collect their kinds for themselves.
    InitData();
    RefreshFilters();
    RebindCells();
    RefreshEquipped();
}

void PanelSkinEffect::InitData() {
    _listSkinIds.clear();
    std::vector<SkinSpec> skins = SkinTables::All(_category);
    // Sorts a local copy by id, leaving the table's own order alone.
    std::ranges::stable_sort(skins, {}, &SkinSpec::id);
    for (const SkinSpec& skin : skins) {
        if (!Part().HasSkin(skin.id) || !Part().HasAbility(skin.id)) continue;
        // With no kind chosen this test is passed over, and every owned skin with an ability is
        // listed.
        if (_currentTowerType != eTowerType::NONE && skin.tower != _currentTowerType) continue;
        _listSkinIds.push_back(skin.id);
    }
}

// The current filter is deliberately not consulted here, so the other buttons stay on offer while
// one is chosen. Skins with kinds A, B, A and none, in id order, give A, B.
std::vector<eTowerType> PanelSkinEffect::CollectTowerTypes() const {
    std::vector<SkinSpec> skins = SkinTables::All(_category);
    std::ranges::stable_sort(skins, {}, &SkinSpec::id);
    std::vector<eTowerType> kinds;
    for (const SkinSpec& skin : skins) {
        if (!Part().HasSkin(skin.id) || !Part().HasAbility(skin.id)) continue;
        if (skin.tower == eTowerType::NONE || (std::ranges::find(kinds, skin.tower) != kinds.end())) continue;
        kinds.push_back(skin.tower);
    }
    return kinds;
}

// The first button stands for every kind.
void PanelSkinEffect::RefreshFilters() {
    const std::vector<eTowerType> kinds = CollectTowerTypes();
    for (int i = 0; i < std::ssize(_filters); ++i) {
        const Ref<SlotEffectFilter>& filter = _filters[i];
        // Button i stands for kinds[i - 1]. With two kinds and five buttons, 0 to 2 are shown and
        // 3 and 4 hidden; skipping the hidden ones also keeps the index within the list. Kinds
        // beyond the last button get none.
        const bool isShown = i == 0 || i <= std::ssize(kinds);
        filter->GetNode()->SetActive(isShown);
        if (!isShown) continue;
        const eTowerType kind = i == 0 ? eTowerType::NONE : kinds[i - 1];
        filter->SetTowerType(_category, kind);
        filter->SetData(_currentTowerType == kind);
        filter->onClick.RemoveListeners(this);
        filter->onClick.AddListener(this, &PanelSkinEffect::OnClickFilterSlot);
    }
}

void PanelSkinEffect::RebindCells() {
    // The tutorial points at the first row that can still be put on.
    const auto firstOff = std::ranges::find_if(_listSkinIds, [this](int id) { return !Part().IsAbilityEquipped(id); });
    // Minus one stands for no target, when every listed ability is already on.
    const int targetSkinId = firstOff == _listSkinIds.end() ? -1 : *firstOff;
    _scroller->Initialize<SlotSkinEffect>(
        _cellTemplate, _listSkinIds,
        [self = Ref(this), targetSkinId](SlotSkinEffect& cell, int skinId) {
            cell.SetData(self->_category, skinId);
            cell.SetTutorialTarget(skinId == targetSkinId);
            // A cell may have served another skin before, so the panel's old listeners are removed
            // first; otherwise one tap would equip or unequip more than once.
            cell.onClickEquip.RemoveListeners(self.Get());
            cell.onClickEquip.AddListener(self.Get(), &PanelSkinEffect::OnClickEquip);
            cell.onClickUnequip.RemoveListeners(self.Get());
            cell.onClickUnequip.AddListener(self.Get(), &PanelSkinEffect::OnClickUnequip);
        },
        /*stayScrollPosition=*/true);
}

void PanelSkinEffect::RefreshEquipped() {
    std::vector<eTowerType> kinds;
    // Several equipped skins may share a kind, and the kind is taken only once: A, A, B fill two
    // slots, the first of which shows the count for A in its pips.
    for (const int skinId : Part().GetAbilityEquippedSkinIds()) {
        const eTowerType kind = Part().GetAbilityTowerType(skinId);
        if (!(std::ranges::find(kinds, kind) != kinds.end())) kinds.push_back(kind);
    }
    for (int i = 0; i < std::ssize(_equipment); ++i) {
        // Slots left over are given the kind none, which empties them; kinds beyond the last slot
        // are not shown.
        _equipment[i]->SetData(_category, i < std::ssize(kinds) ? kinds[i] : eTowerType::NONE);
    }
}

void PanelSkinEffect::OnClickEquip(int skinId) {
    // A refusal by the save part, such as a limit reached, leaves the screen and the save as they
    // were.
    if (Part().EquipAbility(skinId)) AfterChange();
}

void PanelSkinEffect::OnClickUnequip(int skinId) {
    if (Part().UnequipAbility(skinId)) AfterChange();
}

// Putting an ability on or off changes neither ownership nor level, so the list and the filters
// are left alone. The cells are bound again because their buttons and the tutorial's target may
// have changed.
void PanelSkinEffect::AfterChange() {
    RebindCells();
    RefreshEquipped();
    SoundManager::PlaySFX("SFX_Equip");
    PDManager::SaveImmediately().Forget();
}

void PanelSkinEffect::OnClickFilter() {
    _goFilterRoot->SetActive(!_goFilterRoot->IsActiveSelf());
}

void PanelSkinEffect::OnClickFilterSlot(eTowerType towerType) {
    _currentTowerType = towerType;
    // The list is filtered anew before the cells are bound to it. The equipped slots do not depend
    // on the filter and are not redrawn.
    InitData();
    RefreshFilters();
    RebindCells();
}

}  // namespace game
