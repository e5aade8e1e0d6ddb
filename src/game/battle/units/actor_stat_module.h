// A unit's stats, and the numbers of a hit that follow from them. Damage is four layers multiplied: flat attack, summed
// percentages, final damage, and the battle's own multiplier.
#pragma once

#include "engine/scene/component.h"
#include "game/battle/damage.h"
#include "game/battle/spawn_receipt.h"
#include "game/battle/stats/stat_controller.h"

namespace game {

class Character;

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

    void Init(TowerReceiptPtr receipt) override;
    void Clear() override;

    /// Before the critical roll and the spread. `additionalDmgPct` is a fraction. 0 once the unit has left.
    double GetFinalDmg(eAttackType type, eElement element, double additionalDmgPct) const;
    double GetLayer1Damage() const;
    double GetFinalDmgMultiplier() const;
    CritRates ComputeCritRates() const;
    double GetCritMultiplier(bool& isCritical) const;
    /// `distance` is the target's distance from the dome, in percent of the field's depth.
    double GetZoneDmgMultiplier(float distance);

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

    Ref<Character> _character;
};

}  // namespace game
