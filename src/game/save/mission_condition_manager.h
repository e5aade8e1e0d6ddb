// The one door through which features report mission progress, and the reading of a mission type's counter.
#pragma once

#include <cstdint>
#include <string>

#include "game/save/registered_manager.h"

namespace engine {
class Text;
}

namespace game {

enum class eMissionType;

/// Keeps the daily quests' counts in step with the counters.
class QuestManager final : public RegisteredManager<QuestManager> {
public:
    void UpdateMission();
    void ReportMission(eMissionType type, int64_t value);

private:
    void OnInitialize() override { UpdateMission(); }
};

class MissionConditionManager final : public RegisteredManager<MissionConditionManager> {
public:
    static constexpr int64_t kNoCounter = -1;

    /// Dropped until the manager is initialised.
    static void ReportMission(eMissionType type, int64_t value);
    /// The current value of the type's counter, or kNoCounter.
    static int64_t UpdateMissionCount(eMissionType type);
    static int64_t GetMaxValue(eMissionType type, int64_t conditionValue);
    static std::string GetConditionDesc(eMissionType type, int64_t conditionValue);
    static void SetConditionDesc(engine::Text& text, eMissionType type, int64_t conditionValue);

private:
    void OnInitialize() override;
};

}  // namespace game
