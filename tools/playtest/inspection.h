#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

// What a tester sees on the running game's screen.

namespace playtest {

/// How many seconds a step waits for the game before it fails.
inline constexpr double kDefaultPatience = 10;

/// Makes an active instance of a template where it can be seen.
engine::Ref<engine::Node> Present(const std::string& templateName);

/// The place and wording of each text on the screen that does not fit its box.
std::vector<std::string> ClippedTexts();
std::vector<std::string> OpenPopupTypes();

}  // namespace playtest
