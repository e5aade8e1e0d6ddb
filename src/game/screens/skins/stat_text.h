// The sentence of a stat with its numbers, as the skin and dome screens write it. Many stats' texts are only their
// names, with no place for a number: those get the number after the name.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/format.h"

namespace game {

enum class eStat;

std::string StatTextWithValue(eStat stat, std::span<const base::FormatArg> args, std::string_view valueText);

}  // namespace game
