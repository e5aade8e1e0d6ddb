/*
 * Shows one skin in whichever of four optional views fits its category, and finds the icon and
 * frame that stand for a skin. Show first switches the roots, then fills the matching view, so a
 * view that the template lacks is passed over while the others still hide. The two free functions
 * ask for the same item row, so icon and frame agree on whether a skin has a piece.
 */
#include "game/screens/skins/skin_preview.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/battle_ui/animation/spine_skin_util.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/save/pd_manager.h"
#include "game/save/player_skin.h"
#include "game/save/skin_convert_util.h"
#include "game/screens/dome/dome_skin_preview.h"

namespace game {

QS_COMPONENT(SkinPreview);

namespace {

// Follows no rarity: a skin without an item row has none to take a frame from.
constexpr int kFrameWithoutItem = 4;

void PlayIdle(Ref<engine::Skeleton> skeleton) {
    skeleton->SetAnimation(0, SkinPreview::IDLE_ANIM, /*loop=*/true);
}

}  // namespace

std::string SkinIconName(eSkinCategory category, int skinId) {
    const TItem* item = SkinConvertUtil::GetSkinItemSpec(category, skinId);
    return item ? item->icon : SkinConvertUtil::GetDefaultSkinIcon(category);
}

int SkinFrameIndex(eSkinCategory category, int skinId) {
    const TItem* item = SkinConvertUtil::GetSkinItemSpec(category, skinId);
    return item ? item->rarity : kFrameWithoutItem;
}

void SkinPreview::Bind(engine::Binder& binder) {
    binder.OptionalLink("goCharacterRoot", _goCharacterRoot);
    binder.OptionalLink("skeletonCharacter", _skeletonCharacter);
    binder.OptionalLink("goCoreRoot", _goCoreRoot);
    binder.OptionalLink("skeletonCore", _skeletonCore);
    binder.OptionalLink("goWeaponRoot", _goWeaponRoot);
    binder.OptionalLink("imgWeapon", _imgWeapon);
    binder.OptionalLink("goDomeRoot", _goDomeRoot);
    binder.OptionalLink("domePreview", _domePreview);
}

void SkinPreview::OnDisable() {
    // After this the dome needs another Show when the screen is enabled again; the other views are
    // left as they were.
    if (_domePreview) _domePreview->Clear();
}

// The category must be passed with the id on each call, as neither is stored here.
void SkinPreview::Show(eSkinCategory category, int skinId) {
    const auto showRoot = [](const Ref<Node>& root, bool isShown) {
        if (root) root->SetActive(isShown);
    };
    showRoot(_goCharacterRoot, category == eSkinCategory::CHARACTER);
    showRoot(_goCoreRoot, category == eSkinCategory::CORE);
    showRoot(_goWeaponRoot, category == eSkinCategory::WEAPON);
    showRoot(_goDomeRoot, category == eSkinCategory::DOME);

    switch (category) {
        case eSkinCategory::CHARACTER:
            // The roots are already switched by now, so a missing skeleton leaves the hero's root
            // shown, with no skin or animation set.
            if (!_skeletonCharacter) return;
            // Whatever weapon skin was looked at last, the hero holds the one he wears.
            SpineSkinUtil::ApplyCharacterAndGun(_skeletonCharacter, skinId,
                                                PDManager::Data().WeaponSkin->GetEquippedSkinId());
            PlayIdle(_skeletonCharacter);
            break;
        case eSkinCategory::CORE:
            if (!_skeletonCore) return;
            SpineSkinUtil::ApplyCore(_skeletonCore, skinId);
            PlayIdle(_skeletonCore);
            break;
        case eSkinCategory::WEAPON:
            // Goes through SkinIconName, so a weapon skin without an item row shows the category's
            // default picture.
            if (_imgWeapon) _imgWeapon->SetSprite(engine::Sprite::Find(SkinIconName(category, skinId)));
            break;
        case eSkinCategory::DOME:
            if (_domePreview) _domePreview->ShowSkin(skinId);
            break;
    }
}

}  // namespace game
