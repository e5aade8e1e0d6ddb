// The player's trait level. Every level reached adds its stats, and some let a card into the battle's draw.
#pragma once

#include "game/save/save_part.h"

namespace game {

class PlayerTrait final : public IPlayerDataBase {
public:
    PlayerTrait() : IPlayerDataBase(eUserData::Trait) {}

    void InitData() override;

    bool IsMaxLevel() const { return Level >= MaxLevel; }
    bool CanLevelUp() const;
    bool TryLevelUp();
    void UpdateMetaData();
    void UpdateStat() const;

    int Level = 0;

    int MaxLevel = 0;
    int64_t NeedLevelUpGoldCost = 0;
    int64_t NeedLevelUpTraitStoneCost = 0;
    engine::Event<> OnLevelUp;

    QS_FIELDS(Level)
};

}  // namespace game
