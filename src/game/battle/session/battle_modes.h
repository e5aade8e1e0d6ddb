// The four kinds of stage. Each differs from the others in what happens before its waves, and in a few settings.
#pragma once

#include "game/battle/session/battle_mode_base.h"

namespace game {

/// The campaign. Its waves start while the opening still plays.
class BattleModeNormal final : public BattleModeBase {
public:
    engine::Task<> OnStart(std::shared_ptr<const TStage> stage) override;
};

/// Harder, and so it begins with cards.
class BattleModeElite final : public BattleModeBase {
public:
    static constexpr int InitialPickTotal = 2;

    engine::Task<> OnStart(std::shared_ptr<const TStage> stage) override;

private:
    void OnWaveStart(int waveIndex, const TWave& wave) override;
    int GetProgressAtMaxLevel(int lastWaveKillTarget) const override;
};

class BattleModeEquipmentDungeon final : public BattleModeBase {
public:
    engine::Task<> OnStart(std::shared_ptr<const TStage> stage) override;
    ePopupType LevelUpPopupType() const override;
};

/// All cards are chosen at the start, against enemies with three random advantages that come without a rest.
class BattleModeShieldDungeon final : public BattleModeBase {
public:
    static constexpr size_t BUFF_PICK_COUNT = 3;

    engine::Task<> OnStart(std::shared_ptr<const TStage> stage) override;
    ePopupType LevelUpPopupType() const override;
    bool ShowLevelUpAbilityPopup() const override { return false; }
    bool IgnoreAbilityProgressionLocks() const override { return true; }
    bool UsesWaveFailReward() const override { return false; }

private:
    void PickAndInjectShieldDungeonBuffs();
};

}  // namespace game
