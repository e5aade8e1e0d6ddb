#pragma once

#include "engine/scene/component.h"
#include "engine/scene/pool.h"
#include "game/prelude.h"

namespace game {

class Enemy;
enum class eBuff;

/// A circle that an enemy raises for a few seconds. At every tick it gives the enemies inside the buff that its
/// template names, so they keep it for as long as they stay, and a little longer.
class EnemyAuraField final : public engine::Component {
public:
    struct Settings {
        float detectRadius = 0;
        float viewScale = 0;
        float tick = 0;
        float duration = 0;
    };

    /// Reads as none once the field has ended. The owner, if there is one, is left out.
    static engine::SpawnRef<EnemyAuraField> Raise(std::string_view templateName, Vec2 position,
                                                  const Settings& settings, Ref<Enemy> owner);

    void Bind(engine::Binder& binder) override;
    void RefreshDuration() { _elapsed = 0; }
    void DespawnNow() { engine::Despawn(GetNode()); }

private:
    engine::Routine FieldRoutine(Settings settings, Ref<Enemy> owner);

    Ref<Node> _auraEffect;
    eBuff _buff{};
    bool _detectIgnoreStealth = false;
    /// Counted in whole ticks.
    float _elapsed = 0;
};

}  // namespace game
