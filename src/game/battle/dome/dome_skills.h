// What the dome does back. Its sciences lay mines and strike whatever touches it; its skin may bring a tempest, a
// shield, a pulse, a revive, or a zone of ice or smoke. The dome's stats switch each on and size it.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/battle/stats/stat_id.h"
#include "game/prelude.h"

namespace game {

class CircleDetector;
class Dome;
class IDamageable;

class DomeSkills final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// For a new battle, once the dome has its stats and its health.
    void SetUp(Ref<Dome> dome);
    void SpawnMines();
    void UpdateContactField();
    void UpdateSkinSkills();
    void TrySkinSkillTempest();
    void AccumulateReviveDamage(double damage);
    void StopRevive();

private:
    struct Revive {
        double damageAccum = 0;
        int usedCount = 0;
        float healRemainSec = 0;
        float healTickTimer = 0;
        int healTicksLeft = 0;
        Ref<Node> fx;
        int fxSerial = 0;
    };

    bool Has(eStat skill) const { return _cooldowns.contains(skill); }
    bool IsReady(eStat skill) const;
    float Stat(eStat stat) const;
    float RowStat(eStat stat) const;
    bool DetectIntruders();
    template <class Missile, class Start>
    float Cast(std::string_view name, Vec2 position, float cooldown, Start start);

    void TrySpawnBuffZone(eStat skillKey, eStat cooldownKey, eStat durationKey, std::string_view templateName);
    void UpdateSkinSkillPulse();
    void UpdateSkinSkillShield();
    void UpdateSkinSkillRevive();
    void ConsumeReviveHealTick();

    Ref<Node> _mineRangeLeft;
    Ref<Node> _mineRangeRight;
    Ref<CircleDetector> _contactTriggerDetector;
    float _mineSurfaceOffset = 0.5f;
    float _contactDetectorBaseLocalY = 0;

    Ref<Dome> _dome;
    /// Taken at set-up: the mines are laid while the dome is still growing from nothing.
    Vec2 _mineArcCenter{};
    float _mineArcRadius = 0;
    float _mineRangeMinX = 0;
    float _mineRangeMaxX = 0;

    bool _hasMineSkill = false;
    bool _hasContactAtkSkill = false;
    float _contactCooldown = 0;
    float _contactCooldownTimer = 0;
    std::vector<Ref<IDamageable>> _intruders;

    /// One entry for each skin skill that the dome has: the seconds until it may act again.
    std::map<eStat, float> _cooldowns;
    Revive _revive;
    /// On the HUD's battle clock.
    float _shieldNextFireSec = 0;
};

}  // namespace game
