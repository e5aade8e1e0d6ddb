/*
 * Fills the cells of a grid row from a list of skin ids and passes taps back up. SetRowData asks
 * the caller's callback for the state of each id and hands both to a cell; a tap travels from the
 * cell's onClick to the row's onClickSlot with the id. UpdateView works from the stored category
 * and id alone, so it can refresh the picture, frame and non-weapon stars, while the other marks
 * change only through SetData.
 */
#include "game/screens/skins/slot_skin.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/battle/stats/stat_id.h"
#include "game/save/player_skin.h"
#include "game/save/skin_convert_util.h"
#include "game/screens/skins/skin_preview.h"
#include "game/shell/resource_manager.h"

namespace game {

QS_COMPONENT(SlotSkin);
QS_COMPONENT(RowSkin);

void SlotSkin::Bind(engine::Binder& binder) {
    binder.OptionalLink("root", root);
    binder.Link("imgIcon", imgIcon);
    binder.Link("imgRarityFrame", _imgRarityFrame);
    binder.Link("goSelected", goSelected);
    binder.Link("goEquipped", goEquipped);
    binder.Link("goLocked", goLocked);
    binder.Link("goReddot", goReddot);
    binder.Link("goStars", goStars);
    binder.Link("stars", stars);
    binder.Handler("OnClick", &SlotSkin::OnClick);
}

void SlotSkin::SetData(eSkinCategory category, int skinId, SkinCellState state) {
    _category = category;
    _skinId = skinId;
    SetRootActive(true);
    goSelected->SetActive(state.isSelected);
    goEquipped->SetActive(state.isEquipped);
    goLocked->SetActive(!state.isOwned);
    const PlayerSkin& part = *SkinConvertUtil::GetPart(category);
    // One dot with two meanings: an owned skin can level up, any other can be unlocked. The
    // category must have a part, as it is used unchecked.
    goReddot->SetActive(state.isOwned ? part.CanLevelUp(skinId) : part.CanUnlock(skinId));
    // A weapon shows its level also on the default skin; the others show none there.
    if (category == eSkinCategory::WEAPON) {
        goStars->SetActive(state.isOwned);
        ShowStars(part.GetLevel(skinId));
    }
    UpdateView();
}

void SlotSkin::UpdateView() {
    imgIcon->SetSprite(engine::Sprite::Find(SkinIconName(_category, _skinId)));
    _imgRarityFrame->SetSprite(ResourceManager::ItemFrame(SkinFrameIndex(_category, _skinId)));
    // Weapon stars depend on ownership, which is not stored, so SetData has set them already.
    if (_category == eSkinCategory::WEAPON) return;
    const int level = SkinConvertUtil::GetPart(_category)->GetLevel(_skinId);
    // Skin 0 at level 2 keeps the group hidden, though its stars are still set below.
    goStars->SetActive(_skinId > 0 && level > 0);
    ShowStars(level);
}

void SlotSkin::ShowStars(int level) {
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < level);
}

void SlotSkin::SetRootActive(bool isActive) {
    (root ? root : Ref<Node>(GetNode()))->SetActive(isActive);
}

void SlotSkin::SetEmpty() {
    _skinId = kEmpty;
    SetRootActive(false);
}

void SlotSkin::OnClick() {
    // An emptied cell holds -1 and stays silent; 0 is a real skin and is reported.
    if (_skinId >= 0) onClick.Dispatch(_skinId);
}

void RowSkin::Bind(engine::Binder& binder) {
    binder.Link("slots", slots);
}

void RowSkin::SetRowData(eSkinCategory category, std::span<const int> rowSkinIds, const CellState& getCellState) {
    for (int i = 0; i < std::ssize(slots); ++i) {
        const Ref<SlotSkin>& slot = slots[i];
        // Rows are filled repeatedly. Removing first keeps one listener per cell and leaves none
        // on a cell that is emptied. With 4 cells and 3 ids, the last cell is hidden.
        slot->onClick.RemoveListeners(this);
        if (i < std::ssize(rowSkinIds)) {
            slot->SetData(category, rowSkinIds[i], getCellState(rowSkinIds[i]));
            slot->onClick.AddListener(this, &RowSkin::OnClickSlot);
        } else {
            slot->SetEmpty();
        }
    }
    GetNode()->SetActive(true);
}

}  // namespace game
