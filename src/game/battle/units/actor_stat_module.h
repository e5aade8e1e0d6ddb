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

    /// One bonus that is a share of the target's maximum health, at most `cap` times the damage dealt.
    struct HealthShare {
        bool contains = false;
        double rate = 0;
        double cap = 0;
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
        bool hasLevelUpAtk = false;
        double levelUpAtk = 0;
        double towerAtk = 1;
        /// The attack rate, the skill's and the element's: the first terms of the second layer.
        double ownRates = 0;
        double first2MinRate = 0;
        bool hasPerTurret = false;
        bool hasCardSelect = false;
        bool hasNearFortress = false;
        double perTurretRate = 0;
        double cardSelectRate = 0;
        double cardSelectRateSub = 0;
        double nearFortressRate = 0;
        double finalMult = 1;
        CritRates crit{};
        /// A hero whose charge mode adds to the chance of a critical hit.
        bool hasChargeCrit = false;
        double chargeCritRate = 0;

        bool hasCritProc = false;
        int critProcCount = 0;
        double critProcMultiplier = 0;
        float spreadWidest = 0;
        HealthShare critMaxHp;
        HealthShare maxHp;
        double bossPct = 0;
        double highHpPct = 0;
        double debuffTargetPct = 0;
        double lowHpPct = 0;
        double domeLowHpPct = 0;
        bool hasCloseZoneModifiers = false;
        bool hasFarZoneModifiers = false;

        /// The table's boundaries, as fractions, and its zones, in percent.
        double highHpBoundary = 0;
        double lowHpBoundary = 0;
        double domeHpBoundary = 0;
        float zoneCloseBoundary = 0;
        double zoneCloseMult = 0;
        float zoneFarBoundary = 0;
        double zoneFarMult = 0;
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
