// A stage and its waves. Stages are no table rows: each is one JSON record of the level data, so that the server can
// add and patch them one at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/gamedata/battle_enums.h"

namespace game {

enum class eItem;

struct TWave {
    static constexpr int kNoToast = -1;

    int id = 0;
    int group_id = 0;
    int wave = 0;
    /// The uids of the bosses that appear when the wave starts.
    std::vector<int> boss_group;
    eSpawnType boss_spawn_type{};
    /// Percent, on top of the stage's increase.
    float attack_up = 0;
    /// The same for health.
    float grow_up = 0;
    std::vector<int> enemy_group;
    std::vector<float> enemy_weight;
    int enemy_count = 0;
    int spawn_batch = 0;
    eSpawnType spawn_type{};
    /// The group of spawn points to use; empty for none.
    std::string spawn_pattern_type;
    /// Seconds of rest before the wave.
    float wave_interval = 0;
    /// Seconds over which the wave spawns.
    float wave_duration = 0;
    std::vector<eItem> wave_reward_type;
    std::vector<int> wave_reward_value;
    /// The n of the text InGameToastPopup_n that announces the wave.
    int tt = kNoToast;

    struct ServerDto;
    static TWave FromServerDto(const ServerDto& dto);
    /// The one item with this name in any letter case, or nothing.
    static std::vector<eItem> ParseRewardType(std::string_view type);
};

struct TStage {
    /// The stage's number within its type.
    int level = 0;
    int id = 0;
    eStageType type = eStageType::NORMAL;
    int wave_group_id = 0;
    /// Percent, for every enemy.
    int attack_up = 0;
    int hp_up = 0;
    std::vector<TWave> waves;

    struct ServerDto;
    /// Null for an empty text, and with a warning for a broken record.
    static std::shared_ptr<TStage> FromServerJson(std::string_view json);
};

}  // namespace game
