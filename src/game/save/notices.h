// How the save and the economy get the player's attention: a badge to check, or a line of text.
#pragma once

#include <string_view>

#include "game/shell/badges/red_dot_flag.h"

namespace game {

void RequestBadgeCheck(eRedDotFlag flag);
/// Takes the text itself, not its key.
void ShowPlainToast(std::string_view message);

}  // namespace game
