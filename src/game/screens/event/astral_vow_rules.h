// The star board's rules, apart from its screen: when a draw is the jackpot, and which row of a pool it gives. The
// numbers come from the event's options, and the chance from the random source that is handed in.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace base {
class Random;
}

namespace game {

struct TAstralVow;

struct AstralVowOptions {
    static constexpr std::string_view KEY_DRAW_COST_1 = "Astral_Vow_DrawCost_1";
    static constexpr std::string_view KEY_DRAW_COST_5 = "Astral_Vow_DrawCost_5";
    static constexpr std::string_view KEY_PITY = "Astral_Vow_Pity";
    static constexpr std::string_view KEY_MIN_STACK_PITY = "Astral_Vow_Min_Stack_Pity";
    static constexpr std::string_view KEY_JACKPOT_PCT = "Astral_Vow_JackPot_PCT";
    static constexpr std::string_view KEY_VARIABLE_WEIGHT = "Astral_Vow_VariableWeight";

    /// The value of the board's option, 0 when the event has none of that name.
    static double GetOption(std::string_view key);
    static AstralVowOptions Load();

    int64_t drawCost1 = 0;
    int64_t drawCost5 = 0;
    /// At this many draws since the last jackpot, the next one is certain. Below 1 there is no such promise.
    int pity = 0;
    /// No jackpot is rolled until the count has passed this.
    int minStackPity = 0;
    /// Percent, at the first draw that may roll.
    double jackpotPct = 0;
    /// Percentage points more for each further draw.
    double variableWeight = 0;
};

namespace AstralVowRules {

bool IsJackpot(int luckyStack, const AstralVowOptions& options, base::Random& random);
bool RollJackpot(int luckyStack, const AstralVowOptions& options, base::Random& random);
/// None for no rows, or weights that add up to nothing.
const TAstralVow* DrawByWeight(std::span<const TAstralVow* const> rows, base::Random& random);

}  // namespace AstralVowRules

}  // namespace game
