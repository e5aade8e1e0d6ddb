/*
 * Shows the avatars or frames of the item table in a grid, lets the player pick one and equips it.
 * Choosing a tab starts the main path: OnTabSelect rebuilds the list, takes the worn sprites and
 * resizes the grid, which then asks MakeCell for its cells. A tap comes back through the cell's
 * action to OnSlotClicked, which stores the choice and redraws. Equipping runs OnTabSelect again,
 * so the equipped marks are always read afresh from the profile.
 */
#include "game/screens/profile/popup_profile_modify.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_profile.h"
#include "game/shell/resource_manager.h"
#include "game/shell/widgets/uc_tab.h"

namespace game {
namespace {

// An id without a row yields an empty sprite, which SetData takes as a sign to hide that picture.
engine::Sprite IconOf(eItem item) {
    const TItem* row = SpecExtension::Get(item);
    return row ? ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(row->icon) : engine::Sprite();
}

// Anything other than the frame tab counts as the avatar tab, so a further tab would need its own
// case here.
eProfileType ProfileTypeOf(eProfileModifyTab tab) {
    return tab == eProfileModifyTab::FRAME ? eProfileType::FRAME : eProfileType::AVATAR;
}

}  // namespace

QS_COMPONENT(PopupProfileModify);
QS_COMPONENT(SlotProfileItem);

void PopupProfileModify::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("loopGridView", _loopGridView);
    binder.Link("tabGroup", _tabGroup);
    binder.Link("txtTitle", _txtTitle);
    binder.Link("goBtnUse", _goBtnUse);
    binder.Handler("OnClickUse", &PopupProfileModify::OnClickUse);
    binder.Handler("OnSelectTab", &PopupProfileModify::OnSelectTab);
}

void PopupProfileModify::Awake() {
    // The grid starts with no items, because the list is not built until a tab is selected.
    _loopGridView->SetProvider([this](int index) { return MakeCell(index); });
    _loopGridView->SetItemCount(0);
}

void PopupProfileModify::Show() {
    PopupBase::Show();
    // Unlocks are settled before the tab is selected, so that the ownership flags BuildList reads
    // are already up to date.
    PDManager::Data().Profile->CheckUnlockAll();
    _tabGroup->Select(static_cast<int>(eProfileModifyTab::AVATAR));
}

void PopupProfileModify::OnSelectTab(int id) {
    OnTabSelect(static_cast<eProfileModifyTab>(id));
}

void PopupProfileModify::OnTabSelect(eProfileModifyTab tab) {
    // A choice made on one tab must not carry over to the other, where the use button would still
    // act on it. The button is hidden below for the same reason.
    _selectedData.reset();
    _currentTab = tab;
    PlayerProfile& profile = *PDManager::Data().Profile;
    profile.MarkViewed(ProfileTypeOf(tab));
    _goBtnUse->SetActive(false);

    _listData = BuildList(ProfileTypeOf(tab));
    // Both worn sprites are needed on either tab, as a cell pairs its own item with the other
    // part. They must be set before the grid asks for cells.
    _currentAvatarSprite = IconOf(profile.EquippedAvatar);
    _currentFrameSprite = IconOf(profile.EquippedFrame);
    _loopGridView->SetItemCount(static_cast<int>(_listData.size()));
    UpdateView();
}

std::vector<PopupProfileModify::ProfileItemData> PopupProfileModify::BuildList(eProfileType type) {
    const PlayerProfile& profile = *PDManager::Data().Profile;
    const eItem equipped = type == eProfileType::FRAME ? profile.EquippedFrame : profile.EquippedAvatar;
    std::vector<ProfileItemData> list;
    for (const TItem* row : SpecExtension::GetByMainType(Facade::Spec()->TItem(), eItemMainType::PROFILE)) {
        // The profile group of the item table holds both parts; arg_a tells which one a row
        // belongs to.
        if (row->arg_a != static_cast<int>(type)) continue;
        list.push_back({.ItemType = row->Type,
                        .ProfileType = type,
                        .Icon = row->icon,
                        .IsOwned = profile.HasItem(row->Type),
                        .IsEquipped = row->Type == equipped});
    }
    // The partition is stable, so table order survives within both groups: locked A, owned B,
    // locked C, owned D becomes B, D, A, C.
    std::ranges::stable_partition(list, &ProfileItemData::IsOwned);
    return list;
}

void PopupProfileModify::UpdateView() {
    _loopGridView->RefreshShownItems();
    // The title key is built from the tab's enum name, so the avatar tab looks up UI_AVATAR.
    // Renaming an enum value therefore changes the key.
    TextLocalize(_txtTitle, base::Format("UI_{0}", base::EnumName(_currentTab)));
}

Ref<Node> PopupProfileModify::MakeCell(int index) {
    // An index outside the list gets no cell.
    if (index < 0 || index >= static_cast<int>(_listData.size())) return nullptr;
    const ProfileItemData& data = _listData[index];
    const auto cell = _loopGridView->NewItem<SlotProfileItem>("SlotProfileItem");
    // Selection is matched by item id and not by index or address, as the chosen item is kept as a
    // copy apart from the list.
    const bool isSelected = _selectedData && _selectedData->ItemType == data.ItemType;
    cell->SetData(data, _currentAvatarSprite, _currentFrameSprite, isSelected,
                  [self = Ref(this)](const ProfileItemData& tapped) {
                      if (self) self->OnSlotClicked(tapped);
                  });
    return cell->GetNode();
}

void PopupProfileModify::OnSlotClicked(const ProfileItemData& data) {
    // Refreshing the shown cells is enough here: the list and its order stay the same and just the
    // selection mark moves.
    _selectedData = data;
    ShowUseButton();
    _loopGridView->RefreshShownItems();
}

void PopupProfileModify::ShowUseButton() {
    // Locked items can be selected and previewed, but they and the item already worn offer no use
    // button.
    _goBtnUse->SetActive(_selectedData && _selectedData->IsOwned && !_selectedData->IsEquipped);
}

void PopupProfileModify::OnClickUse() {
    // Repeats the button's own condition, so a call that arrives while the button should be hidden
    // changes nothing.
    if (!_selectedData || !_selectedData->IsOwned || _selectedData->IsEquipped) return;
    PDManager::Data().Profile->Equip(_selectedData->ItemType);
    // Rebuilding the tab also clears the selection, which hides the button again.
    OnTabSelect(_currentTab);
}

void SlotProfileItem::Bind(engine::Binder& binder) {
    binder.Link("imgAvatar", _imgAvatar);
    binder.Link("imgFrame", _imgFrame);
    binder.Link("goSelected", _goSelected);
    binder.Link("goEquipped", _goEquipped);
    binder.Link("goLock", _goLock);
    binder.Handler("OnClick", &SlotProfileItem::OnClick);
}

void SlotProfileItem::SetData(const ProfileItemData& data, engine::Sprite currentAvatar, engine::Sprite currentFrame,
                              bool isSelected, Action onClick) {
    _data = data;
    _onClick = std::move(onClick);
    const engine::Sprite own = ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(data.Icon);
    const bool isAvatar = data.ProfileType == eProfileType::AVATAR;
    // The item fills its own part and the worn sprite fills the other: an avatar cell shows that
    // avatar inside the current frame, and a frame cell shows the current avatar inside that
    // frame.
    const engine::Sprite avatar = isAvatar ? own : currentAvatar;
    const engine::Sprite frame = isAvatar ? currentFrame : own;
    // A part without a sprite is switched off, so a cell that is filled again does not keep
    // showing its former picture.
    _imgAvatar->SetActive(static_cast<bool>(avatar));
    _imgFrame->SetActive(static_cast<bool>(frame));
    if (avatar) _imgAvatar->SetSprite(avatar);
    if (frame) _imgFrame->SetSprite(frame);
    _goSelected->SetActive(isSelected);
    _goEquipped->SetActive(data.IsEquipped);
    _goLock->SetActive(!data.IsOwned);
}

void SlotProfileItem::OnClick() {
    // The action may rebuild the grid that holds this cell.
    const Action action = _onClick;
    const ProfileItemData data = _data;
    if (action) action(data);
}

}  // namespace game
