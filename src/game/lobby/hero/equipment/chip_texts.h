// The line of stats that the chip screens show for a chip, with its terms as links.
#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

struct TChip;

namespace ChipTexts {

/// The chip's stats in one line, or empty for a chip without a row.
std::string StatText(const TChip* chip);
/// Writes the line into the label and makes its terms tappable.
void SetStatText(const Ref<engine::Text>& label, const TChip* chip);

}  // namespace ChipTexts
}  // namespace game
