// The look of the hero's bullets under the equipped weapon skin. A skin may bring a template
// "Missile_Visual_<skin>_<kind>" for each kind of bullet; a kind without one keeps its default look.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class MissileSkinSlot;
enum class eFx;

QS_ENUM(eMissileSkinBullet, BASIC = 1, EXPLOSION, POISON, SUB_BASIC, SUB_POISON, CHARGED);

/// The root of a look.
class MissileSkinVisual final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;

    /// A template of the projectile pool; empty for the shared effect.
    const std::string& HitFxPrefab() const { return _hitFxPrefab; }
    /// They start switched off, and the projectile picks one.
    std::span<const Ref<engine::ParticleSystem>> VariantParticles() const { return _variantParticles; }

private:
    std::string _hitFxPrefab;
    std::vector<Ref<engine::ParticleSystem>> _variantParticles;
};

/// The place on a projectile where its look goes.
class MissileSkinSlot final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnSpawned() override { Refresh(); }
    void OnDestroy() override;

    Ref<MissileSkinVisual> Visual() const { return _visual; }
    /// Rebuilds the look if the skin's has changed.
    void Refresh();
    void SpawnHitFx(Vec2 position, eFx fallback) const;

private:
    void Show(const std::string& prefab);

    eMissileSkinBullet _bulletId = eMissileSkinBullet::BASIC;
    Ref<Node> _visualRoot;
    std::string _defaultVisualPrefab;
    Ref<MissileSkinVisual> _visual;
    std::string _appliedPrefab;
};

namespace MissileSkinProvider {
/// Takes up the equipped skin: when a battle is entered, and when another skin is put on.
void Prepare();
/// Finds the skin's looks and gives them to every slot.
void LoadSkin(int skinId);
/// Empty when the skin has none for this kind.
const std::string& GetVisualPrefab(eMissileSkinBullet bulletId);
void Register(Ref<MissileSkinSlot> slot);
void Unregister(Ref<MissileSkinSlot> slot);
}  // namespace MissileSkinProvider

}  // namespace game
