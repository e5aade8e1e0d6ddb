/*
 * Turns skin ids into skin names through SkinConvertUtil and puts them on a skeleton: character
 * and weapon go in one call, while a core goes alone, after HasSkin has confirmed it.
 */
#include "game/battle_ui/animation/spine_skin_util.h"

#include "engine/animation/skeleton.h"
#include "game/save/skin_convert_util.h"

namespace game::SpineSkinUtil {

void ApplyCharacterAndGun(Ref<engine::Skeleton> skeleton, int characterSkinId, int weaponSkinId) {
    if (!skeleton) return;
    skeleton->SetSkins(
        {SkinConvertUtil::GetCharacterSpineSkin(characterSkinId), SkinConvertUtil::GetWeaponSpineSkin(weaponSkinId)});
}

void ApplyCore(Ref<engine::Skeleton> skeleton, int coreSkinId) {
    const std::string skin = SkinConvertUtil::GetCoreSpineSkin(coreSkinId);
    if (skeleton && skeleton->HasSkin(skin)) skeleton->SetSkins({skin});
}

}  // namespace game::SpineSkinUtil
