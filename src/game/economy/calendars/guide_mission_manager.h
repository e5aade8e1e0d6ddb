// Keeps the current guide mission's count in step with the player's counters, and moves the chain on after a claim.
#pragma once

#include "game/save/registered_manager.h"

namespace game {

enum class eMissionType;

class GuideMissionManager final : public RegisteredManager<GuideMissionManager> {
public:
    void ReportMission(eMissionType type);
    /// Moves on when the current mission's reward was claimed; otherwise refreshes its count.
    void UpdateMission();

private:
    void OnInitialize() override;
};

}  // namespace game
