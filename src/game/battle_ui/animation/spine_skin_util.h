// Dresses a skeleton in the player's skins, in the battle and on any screen. No skeleton is ignored.
#pragma once

#include "game/prelude.h"

namespace engine {
class Skeleton;
}

namespace game::SpineSkinUtil {

/// A skin that the skeleton lacks is left out.
void ApplyCharacterAndGun(Ref<engine::Skeleton> skeleton, int characterSkinId, int weaponSkinId);
/// A skeleton that lacks the skin keeps what it wears.
void ApplyCore(Ref<engine::Skeleton> skeleton, int coreSkinId);

}  // namespace game::SpineSkinUtil
