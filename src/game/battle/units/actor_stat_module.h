// A unit's stats, and the numbers of a hit that follow from them. Damage is four layers multiplied: flat attack, summed
// percentages, final damage, and the battle's own multiplier.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/component.h"
#include "game/battle/damage.h"
#include "game/battle/spawn_receipt.h"
#include "game/battle/stats/stat_controller.h"

namespace game {

class Character;
class InGameManager;

/// A component on or below a unit that needs the unit's receipt.
class ActorModuleBase : public engine::Component {
public:
    virtual void Init(TowerReceiptPtr receipt) { Receipt = std::move(receipt); }
    virtual void Clear() { Receipt.reset(); }
    bool IsInitialized() const { return Receipt != nullptr; }

    TowerReceiptPtr Receipt;
};

class ActorStatModule final : public ActorModuleBase {
public:
    struct CritRates {
        double chance;
        double damage;
    };

    /// A stat that a hit counts only where the unit holds it, with its value and its sub value as the formula reads
    /// them (as rates or as they stand). A share of the target's maximum health, for one, is `value` of it and at most
    /// `sub` times the damage dealt.
    struct HeldStat {
        bool contains = false;
        double value = 0;
        double sub = 0;
    };

    /// A percentage that holds on one side of a share of health.
    struct HealthBonus {
        double boundary = 0;
        double pct = 0;
    };

    /// The close or the far zone: the table's boundary and bonus, and whether the unit has modifiers of its own there.
    struct Zone {
        bool hasModifiers = false;
        float boundary = 0;
        double mult = 0;
    };

    /// What a hit reads of the unit's own stats, for one element, and of the options. None of it depends on the target
    /// or on the moment, so it is read once and kept while no stat of the unit or of anything above it changes and
    /// the options stay; the battle's counts, the clock, the dome and every roll are still read for each hit. Each
    /// part is summed as the formula sums it.
    struct HitStats {
        eElement element = eElement::NONE;  ///< Never kOwnElement.
        double explosionFactor = 1;
        /// The flat attack before the bonus for the player's level, and that bonus's own stat.
        double attack = 0;
        HeldStat levelUpAtk;
        double towerAtk = 1;
        /// The attack rate, the skill's and the element's: the first terms of the second layer.
        double ownRates = 0;
        double first2MinRate = 0;
        /// Rates for each turret, for each chosen card (on top of a rate of its own) and for each enemy near the
        /// fortress.
        HeldStat perTurret;
        HeldStat cardSelect;
        HeldStat nearFortress;
        double finalMult = 1;
        CritRates crit{};
        /// A hero whose charge mode adds to the chance of a critical hit.
        HeldStat chargeCrit;
        /// The chance in percent of a critical proc, and its multiplier.
        HeldStat critProc;
        float spreadWidest = 0;
        HeldStat critMaxHp;
        HeldStat maxHp;
        /// Percentages against a boss and a debuffed target, and those that hold above or below a share of health:
        /// the target's for high health, the dome's for the two low ones, with the table's boundary as a fraction.
        double bossPct = 0;
        double debuffTargetPct = 0;
        HealthBonus highHp;
        HealthBonus lowHp;
        HealthBonus domeLowHp;
        /// The table's zones, in percent.
        Zone closeZone;
        Zone farZone;
    };

    void Init(TowerReceiptPtr receipt) override;
    void Clear() override;

    /// Only while the unit has a receipt. The reference holds until the next call.
    const HitStats& GetHitStats(eElement element) const;
    /// Before the critical roll and the spread. `additionalDmgPct` is a fraction. 0 once the unit has left.
    double GetFinalDmg(eAttackType type, eElement element, double additionalDmgPct) const;
    double GetFinalDmg(const HitStats& stats, eAttackType type, double additionalDmgPct) const;
    double GetLayer1Damage() const;
    double GetFinalDmgMultiplier() const;
    CritRates ComputeCritRates() const;
    double GetCritMultiplier(bool& isCritical) const;
    double GetCritMultiplier(const HitStats& stats, bool& isCritical) const;
    /// `distance` is the target's distance from the dome, in percent of the field's depth.
    double GetZoneDmgMultiplier(float distance);
    double GetZoneDmgMultiplier(const HitStats& stats, float distance) const;

    // Single factors, for inspection. Layers are those of the unit's own element.
    double DebugGetLayer1() const { return GetLayer1Damage(); }
    double DebugGetLayer2(double additionalDmgPct) const { return GetLayer2(OwnElement(), additionalDmgPct); }
    double DebugGetLayer3() const { return GetFinalDmgMultiplier(); }
    double DebugGetElementalAtk() const { return GetElementalAtk(OwnElement()); }
    double DebugGetTowerBaseAtk() const { return GetTowerBaseAtk(); }
    double DebugGetTowerAtk() const { return GetTowerAtk(); }
    double DebugGetChipTowerDmg() const { return GetSkillDmgPercent(); }
    double DebugGetSkillDmgRate() const { return GetSkillDmgRate(); }
    double DebugGetElementalDmgRate() const { return GetElementalDmgRate(OwnElement()); }
    double DebugGetExplosionDmgRate() const { return GetExplosionDmgRate(); }
    double DebugGetEffectiveExplosionMult(eAttackType type) const { return GetAttackTypeFactor(type); }
    CritRates DebugGetEffectiveCritStats() const { return ComputeCritRates(); }

    StatController Controller;

private:
    eTowerType TowerType() const;
    eElement OwnElement() const;
    double GetLayer1(eElement element) const;
    double GetLayer2(eElement element, double additionalDmgPct) const;
    static double GetLayer4();
    double GetElementalAtk(eElement element) const;
    double GetTowerBaseAtk() const;
    double GetTowerAtk() const;
    double GetSkillDmgPercent() const;
    double GetSkillDmgRate() const;
    double GetElementalDmgRate(eElement element) const;
    double GetFirst2MinDmgRate() const;
    double GetA1ContextDmgRate() const;
    double GetExplosionDmgRate() const;
    double GetAttackTypeFactor(eAttackType type) const;

    void FillHitStats(HitStats& stats, eElement element) const;
    CritRates CritRatesOf(const HitStats& stats) const;
    static double GetA1ContextDmgRate(const HitStats& stats, const Ref<InGameManager>& battle);

    Ref<Character> _character;
    void ForgetHitStats();

    /// With the model and the stamps they were read at; a null model means none are kept.
    struct KeptHitStats {
        HitStats stats;
        const StatModel* model = nullptr;
        uint64_t stamp = 0;
        uint64_t options = 0;
    };
    /// By element, so that a unit whose shots differ in element keeps each.
    mutable std::array<KeptHitStats, 8> _hitStats;
};

}  // namespace game
