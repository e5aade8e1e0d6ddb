/*
 * Shows the player's towers as a grid of cards, with the summed critical damage bonus and the
 * equipped core skin. The tab copies the tower list from the save once, in Awake, and the grid's
 * provider hands an entry to a recycled card through SetData. Cards and tab both listen to the
 * shared TowerData: a card redraws itself, while the tab redraws the total and refreshes the shown
 * cards. Listeners are added and removed in pairs, since the towers outlive a card's use.
 */
#include "game/lobby/tower/ui_lobby_tower.h"

#include "base/format.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle_ui/animation/spine_skin_util.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/lobby/tower/popup_tower_info.h"
#include "game/lobby/tutorial/tutorial_target.h"
#include "game/save/pd_manager.h"
#include "game/save/player_skin.h"
#include "game/save/player_tower.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/widgets/ui_custom_slider.h"

namespace game {

QS_COMPONENT(SlotTowerInventory);
QS_COMPONENT(UILobbyTower);

void SlotTowerInventory::Bind(engine::Binder& binder) {
    binder.Link("txtName", txtName);
    binder.Link("txtLevel", txtLevel);
    binder.Link("imgIcon", imgIcon);
    binder.Link("imgElement", imgElement);
    binder.Link("sliderAmount", sliderAmount);
    binder.Link("txtLock", txtLock);
    binder.Link("goReddot", goReddot);
    binder.Link("target", _target);
    binder.Link("goMain", goMain);
    binder.Link("goLock", goLock);
    binder.Link("goComingSoon", _goComingSoon);
    binder.Handler("OnClick", &SlotTowerInventory::OnClick);
}

void SlotTowerInventory::OnDisable() {
    // The card keeps its data but no longer hears of changes until SetData runs again.
    StopListening();
    // Or the recycled card would wake as the tutorial's target, and take the id from the real one.
    _target->SetEnabled(false);
}

void SlotTowerInventory::SetData(std::shared_ptr<TowerData> tower) {
    // A recycled card may still listen to its former tower, whose changes would go on redrawing
    // it. Being given the same tower twice would also add the listeners twice.
    StopListening();
    _data = std::move(tower);
    _data->OnLevelChanged.AddListener(this, &SlotTowerInventory::UpdateView);
    _data->OnUpdateProperty.AddListener(this, &SlotTowerInventory::UpdateView);
    UpdateView();
    // The tutorial points at the card that sorts as 0, so reuse for another tower has to switch
    // the target off.
    _target->SetEnabled(_data->SpecTower()->sort == 0);
}

void SlotTowerInventory::StopListening() {
    // OnDisable and the first SetData can both come before there is a tower.
    if (!_data) return;
    _data->OnLevelChanged.RemoveListeners(this);
    _data->OnUpdateProperty.RemoveListeners(this);
}

void SlotTowerInventory::UpdateView() {
    const TTower& spec = *_data->SpecTower();
    // One of three looks results: an inactive tower shows "coming soon" without a lock, an active
    // one that is not unlocked shows the lock, and an unlocked one shows neither.
    goMain->SetActive(spec.isActive);
    _goComingSoon->SetActive(!spec.isActive);
    goLock->SetActive(spec.isActive && !_data->IsUnlocked());
    goReddot->SetActive(_data->IsUnlocked() && _data->CanLevelUp());

    TextLocalize(txtName, spec.name);
    TextLocalize(txtLock, "UI_UNLOCK", spec.unlock_level);
    txtLevel->SetText(Localize("UI_LEVEL_VALUE", _data->Level));
    imgIcon->SetSprite(engine::Sprite::Find(spec.icon));
    imgElement->SetSprite(engine::Sprite::Find(base::Format("Icon_Element_{0}", base::EnumName(spec.attribute))));
    // At the top level the bar is simply filled, without consulting the cost of a next level.
    if (_data->IsMaxLevel()) {
        sliderAmount->SetMax();
    } else {
        sliderAmount->SetValue(static_cast<double>(_data->Amount), static_cast<double>(_data->NeedLevelUpCost));
    }
}

void SlotTowerInventory::OnClick() {
    // A locked tower still opens its popup; one that is coming soon does not.
    if (_data->SpecTower()->isActive) PopupManager::Show<PopupTowerInfo>()->SetData(_data);
}

void UILobbyTower::Bind(engine::Binder& binder) {
    UILobbyContentBase::Bind(binder);
    binder.Link("loopGridView", loopGridView);
    binder.Link("txtCriDmgRate", txtCriDmgRate);
    // The skeleton is not linked by name but searched for among the children, which have to exist
    // by then.
    binder.WhenBuilt(
        [this] { _skeletonGraphic = GetComponentInChildren<engine::Skeleton>(engine::Search::IncludeInactive); });
    binder.Handler("OnClickSkin", &UILobbyTower::OnClickSkin);
}

void UILobbyTower::Awake() {
    // The provider is set before ListTowers gives the grid its count, so that a request for a card
    // can be answered.
    loopGridView->SetProvider([this](int index) {
        const auto card = loopGridView->NewItem<SlotTowerInventory>("SlotTowerInventory");
        card->SetData(_listData[index]);
        return card->GetNode();
    });
    ListTowers();
}

void UILobbyTower::ListTowers() {
    // Copies the list of pointers, so the filter and the sort leave the save's order alone while
    // the towers themselves stay shared.
    _listData = PDManager::Data().Tower->Towers;
    std::erase_if(_listData, [](const auto& tower) { return tower->TowerType() == eTowerType::DOME; });
    // A stable sort keeps the save's order among towers with an equal sort value.
    std::ranges::stable_sort(_listData, {}, [](const auto& tower) { return tower->SpecTower()->sort; });
    loopGridView->SetItemCount(static_cast<int>(_listData.size()));
}

// Here and not in Show, which is not called when the lobby comes back from a battle on this tab.
void UILobbyTower::OnEnable() {
    // Any tower's level can move the total, so the tab listens to the whole list that Awake has
    // filled.
    for (const auto& tower : _listData) tower->OnLevelChanged.AddListener(this, &UILobbyTower::UpdateView);
    PDManager::Data().CoreSkin->OnEquipChanged.AddListener(this, &UILobbyTower::ShowCoreSkin);
    UpdateView();
    ShowCoreSkin();
}

void UILobbyTower::OnDisable() {
    for (const auto& tower : _listData) tower->OnLevelChanged.RemoveListeners(this);
    // The tab may be disabled while the game shuts down, when the manager can already be gone.
    if (PDManager::IsCreated()) PDManager::Data().CoreSkin->OnEquipChanged.RemoveListeners(this);
}

void UILobbyTower::Show() {
    UILobbyContentBase::Show();
    loopGridView->ScrollToStart();
    UpdateView();
}

void UILobbyTower::UpdateView() {
    const double bonus = PDManager::Data().Tower->AccCriDmgRate;
    txtCriDmgRate->SetText(
        StatHelper::GetValueForDisplay(eStat::CRI_DMG_RATE, bonus, /*isAddSuffix=*/true, /*isAddPrefix=*/true));
    loopGridView->RefreshShownItems();
}

void UILobbyTower::ShowCoreSkin() {
    SpineSkinUtil::ApplyCore(_skeletonGraphic, PDManager::Data().CoreSkin->EquippedSkinId);
}

void UILobbyTower::OnClickSkin() {
    PopupManager::Show(ePopupType::CORE_SKIN);
}

}  // namespace game
