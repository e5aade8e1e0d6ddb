// TODO: the sequences and their runner.
#pragma once

#include <string_view>

#include "framework/pattern/singleton.h"

namespace game {

enum class eTutorialEvent {
    CLEAR_GUIDE_QUEST = 19,
    OPEN_SHOP = 1001,
    OPEN_HERO,
    OPEN_HOME,
    OPEN_TOWER,
    OPEN_DUNGEON,
    REWARD_OFF = 2000,
    PLAY_GAME = 5000
};

class TutorialManager final : public framework::Singleton<TutorialManager> {
public:
    void StartSequence(std::string_view /*name*/) {}
    void GenerateEvent(eTutorialEvent) {}
    bool IsPlaying() const { return false; }
};

}  // namespace game
