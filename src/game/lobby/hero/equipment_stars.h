// The row of stars on a piece of equipment: a frame for each option it has, lit where the option has reached the top
// value of its grade.
#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// `starRoots` and `starsOn` go in pairs. `top` is 0 when the piece's grade is unknown, and then every star is lit.
void ShowOptionStars(const std::vector<Ref<Node>>& starRoots, const std::vector<Ref<Node>>& starsOn,
                     const std::vector<double>& values, double top);

}  // namespace game
