// TODO: the sequences and their runner.
#pragma once

#include <string_view>

#include "framework/pattern/singleton.h"

namespace game {

class TutorialManager final : public framework::Singleton<TutorialManager> {
public:
    void StartSequence(std::string_view /*name*/) {}
    bool IsPlaying() const { return false; }
};

}  // namespace game
