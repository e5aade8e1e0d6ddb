// A boss that falls on the dome while the ground shakes, shedding meteorites. It ends in one crash, which is the weaker
// the more damage it has taken, and which counts as a kill like any other end.
#pragma once

#include <string>

#include "game/enemies/enemy_boss.h"

namespace game {

class Asteroid final : public EnemyBoss {
public:
    static constexpr std::string_view DEATH_END_EVENT_KEY = "DeathEnd";

    void Bind(engine::Binder& binder) override;
    void SetData(const TEnemy& spec) override;
    void UpdateEnemy() override;
    void Death(Damage& damage) override;

private:
    void Attack() override;
    void PlayHitTint() override {}

    void UpdateMeteoriteSpawn();
    double BaseAttack() const;
    void OnAnimationEvent(const std::string& key);

    const TEnemy* _meteoriteSpec = nullptr;
    float _spawnInterval = 0.f;
    float _spawnTimer = 0.f;
};

}  // namespace game
