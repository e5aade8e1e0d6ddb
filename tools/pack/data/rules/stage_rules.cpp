// Stages, what they pay, and everything that waits for one of them to be reached.

#include <algorithm>
#include <set>

#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/stage.h"
#include "pack/data/checker.h"

namespace pack {
namespace {

using namespace game;

/// The save keys a stage's progress by its number plus a thousand times its type.
constexpr int kMostStages = 999;
constexpr int kRewardedWaves = 20;
constexpr int kDungeonBuffsDrawn = 3;
constexpr int kDungeonBuffArguments = 4;

// Scans the compiled stages anew on each call. A type without stages gives 0, which the callers
// use as a normal answer.
int StageCount(const Checker& check, eStageType type) {
    return static_cast<int>(std::ranges::count(check.Data().stages, type, &CompiledStage::type));
}

// The waves name enemies by number while the table is keyed by text, so uid 12 is looked up as
// "enemy_12". An empty list passes; whether it may be empty is for the caller to judge.
void CheckEnemiesExist(Checker& check, const Blame& blame, const std::vector<int>& uids) {
    for (const int uid : uids)
        check.That(check.TEnemy().Get(fmt::format("enemy_{}", uid)), blame, "TEnemy has no uid {}", uid);
}

void CheckWave(Checker& check, const Origin& origin, const TWave& wave) {
    CheckEnemiesExist(check, {origin, "enemies"}, wave.enemy_group);
    CheckEnemiesExist(check, {origin, "bosses"}, wave.boss_group);
    // Weights are optional as a whole: none is fine, but once there is one, each entry of
    // `enemy_group` needs its own at the same index.
    if (!wave.enemy_weight.empty())
        check.Paired({origin, "weights"}, wave.enemy_weight.size(), wave.enemy_group.size());
    // `all_of` is true for an empty list, so a wave without weights passes here too.
    check.That(std::ranges::all_of(wave.enemy_weight, [](float weight) { return weight > 0; }), {origin, "weights"},
               "must be above 0");
    // A count of 0 is a wave of bosses alone, which needs no enemies to choose from.
    check.That(wave.enemy_count == 0 || !wave.enemy_group.empty(), {origin, "enemies"}, "is empty");
    // One enemy and one boss make 1 + 1 = 2 and pass; a lone boss makes 0 + 1 = 1 and is reported.
    // `ssize` keeps the sum signed.
    check.That(wave.enemy_count + std::ssize(wave.boss_group) >= 2, {origin, "count"},
               "a wave needs two kills, or the level gauge releases no card");
    if (wave.tt != TWave::kNoToast) check.Text({origin, "toast"}, fmt::format("InGameToastPopup_{}", wave.tt));
}

void CheckStages(Checker& check) {
    for (const CompiledStage& compiled : check.Data().stages) {
        // The stage is read back from its compiled JSON, so the checks see what parsing that JSON
        // yields and not the source text.
        const auto stage = TStage::FromServerJson(compiled.json);
        // A fault of the stage as a whole is placed at its first wave, so a compiled stage must
        // have at least one wave origin.
        const Blame blame(compiled.waveOrigins.front(), "stage");
        // By the save's key, stage 1001 of type 1 would be 1 * 1000 + 1001 = 2001, the same as
        // stage 1 of type 2.
        check.That(stage->id <= kMostStages, blame, "a type has at most {} stages", kMostStages);
        check.That(SpecExtension::GetByStage(check.TStageReward(), stage->id, stage->type), blame,
                   "TStageReward has no row for {} {}", base::EnumName(stage->type), stage->id);
        // Origins and waves are matched by index, so both lists must have the same order and
        // `waveOrigins` must be at least as long.
        for (std::size_t i = 0; i < stage->waves.size(); ++i)
            CheckWave(check, compiled.waveOrigins[i], stage->waves[i]);
    }
}

void CheckStars(Checker& check, const TStageProgressReward& stars) {
    // The whole list is compared, so the order and the length count as well: 0|100|50 is reported.
    check.That(stars.reward_star_premise == std::vector{0, 50, 100}, {stars, "reward_star_premise"},
               "must be 0|50|100, which is what claiming a star tests");
    check.Paired({stars, "reward_star1_value"}, stars.reward_star1_value.size(), stars.reward_star1_type.size());
    check.Paired({stars, "reward_star2_value"}, stars.reward_star2_value.size(), stars.reward_star2_type.size());
    check.Paired({stars, "reward_star3_value"}, stars.reward_star3_value.size(), stars.reward_star3_type.size());
}

void CheckRewards(Checker& check) {
    // Walks the enum and not the tables, so a newly added stage type is reported until it has both
    // stages and a row for its stars.
    for (const eStageType type : base::EnumValues<eStageType>()) {
        const std::string name = base::EnumName(type);
        check.Needs(StageCount(check, type) > 0, "TStageReward", "stages of the type {} to pay for", name);
        const TStageProgressReward* stars = SpecExtension::GetByType(check.TStageProgressReward(), type);
        // The result of `Needs` guards the dereference: without a row there is nothing for
        // `CheckStars` to read.
        if (check.Needs(stars, "TStageProgressReward", "a row for {}", name)) CheckStars(check, *stars);
    }
    for (const TStageReward& pay : check.TStageReward().All()) {
        check.Paired({pay, "stage_reward_value"}, pay.stage_reward_value.size(), pay.stage_reward_type.size());
        check.Paired({pay, "stage_clear_reward_value"}, pay.stage_clear_reward_value.size(),
                     pay.stage_clear_reward_type.size());
    }
    check.Consecutive("TWaveReward", "wave", ColumnOf(check.TWaveReward().All(), &TWaveReward::wave));
    // A minimum only: further waves are welcome, as long as they continue the numbering checked
    // above.
    check.Needs(check.TWaveReward().All().size() >= kRewardedWaves, "TWaveReward", "{} waves", kRewardedWaves);
}

/// The counter of a type is the next stage to play. It stops at the last stage, whose clear is never counted.
void CheckReachable(Checker& check, const Blame& blame, eStageType type, int counter) {
    // With 50 stages the counter ends at 50, when 49 count as cleared. A condition of 50 can thus
    // be met and one of 51 cannot. A condition of 0 passes even for a type that has no stages.
    const int count = StageCount(check, type);
    check.That(counter <= count, blame, "can never be met: of the {} {} stages only {} can count as cleared", count,
               base::EnumName(type), count - 1);
}

void CheckStageConditions(Checker& check) {
    for (const TContent& row : check.TContent().All())
        CheckReachable(check, {row, "unlockStage"}, eStageType::NORMAL, row.unlockStage);
    for (const TTutorial& row : check.TTutorial().All())
        CheckReachable(check, {row, "unlockStage"}, eStageType::NORMAL, row.unlockStage);
    // A dungeon waits for two separate counters, so each column is held against the stages of its
    // own type.
    for (const TDungeonUnlock& row : check.TDungeonUnlock().All()) {
        CheckReachable(check, {row, "unlockStage"}, eStageType::NORMAL, row.unlockStage);
        CheckReachable(check, {row, "unlockEliteStage"}, eStageType::ELITE, row.unlockEliteStage);
    }
}

void CheckShieldDungeon(Checker& check) {
    // A set, because the distinct types matter and not the rows: three buffs of one type count as
    // one.
    std::set<eShieldDungeonBuff> kinds;
    for (const TShieldDungeonBuff& buff : check.TShieldDungeonBuff().All()) {
        kinds.insert(buff.type);
        check.Text({buff, "index"}, fmt::format("DOME_DUNGEON_BUFF_NAME_{}", buff.index));
        check.Text({buff, "index"}, fmt::format("DOME_DUNGEON_BUFF_DESC_{}", buff.index), kDungeonBuffArguments);
        check.Sprite({buff, "icon"}, buff.icon);
    }
    check.Needs(kinds.size() >= kDungeonBuffsDrawn, "TShieldDungeonBuff", "{} types to draw from", kDungeonBuffsDrawn);

    for (const TShieldDungeonDailyReward& daily : check.TShieldDungeonDailyReward().All()) {
        check.Paired({daily, "reward_value"}, daily.reward_value.size(), daily.reward_type.size());
        check.Paired({daily, "display_flag"}, daily.display_flag.size(), daily.reward_type.size());
        // The column holds a cleared floor, while the counter is the next one to play, hence the +
        // 1. With 100 floors, 99 becomes 100 and passes, but 100 becomes 101 and is reported.
        CheckReachable(check, {daily, "require_floor"}, eStageType::SHIELD_DUNGEON, daily.require_floor + 1);
    }
    for (const TShieldDungeonProgressReward& once : check.TShieldDungeonProgressReward().All()) {
        // Also a cleared stage and not a counter, so it is shifted by one in the same way.
        CheckReachable(check, {once, "RequiredClearStage"}, eStageType::SHIELD_DUNGEON, once.RequiredClearStage + 1);
    }
}

const Rules kRules{CheckStages, CheckRewards, CheckStageConditions, CheckShieldDungeon};

}  // namespace
}  // namespace pack
