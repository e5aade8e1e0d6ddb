// The picture of one skin of any category, as the collection, rank-up and unlock screens show it: the hero in the skin
// with the weapon he wears, the core, the weapon's own picture, or the dome. Only the category's view is shown.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/save/skin_tables.h"

namespace engine {
class Image;
class Skeleton;
}  // namespace engine

namespace game {

class DomeSkinPreview;

class SkinPreview final : public engine::Component {
public:
    static constexpr std::string_view IDLE_ANIM = "Idle";

    void Bind(engine::Binder& binder) override;
    /// So that a closed screen holds no dome, and a late load does not appear in it.
    void OnDisable() override;

    void Show(eSkinCategory category, int skinId);

private:
    Ref<Node> _goCharacterRoot;
    Ref<engine::Skeleton> _skeletonCharacter;
    Ref<Node> _goCoreRoot;
    Ref<engine::Skeleton> _skeletonCore;
    Ref<Node> _goWeaponRoot;
    Ref<engine::Image> _imgWeapon;
    Ref<Node> _goDomeRoot;
    Ref<DomeSkinPreview> _domePreview;
};

/// The sprite of a skin's piece, or the category's default picture for a skin that has no piece.
std::string SkinIconName(eSkinCategory category, int skinId);
/// The rarity frame's index: 4 for a skin without a piece.
int SkinFrameIndex(eSkinCategory category, int skinId);

}  // namespace game
