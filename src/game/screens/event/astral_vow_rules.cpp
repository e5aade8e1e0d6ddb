/*
 * Reads the event's options and decides draws without keeping state: the caller holds the count
 * and passes it in. IsJackpot tries the certain jackpot first and then the roll, and the caller
 * uses the answer to choose the pool for DrawByWeight.
 */
#include "game/screens/event/astral_vow_rules.h"

#include "base/math.h"
#include "base/random.h"
#include "game/economy/events/player_event.h"
#include "game/gamedata/rows/event_rows.h"
#include "game/helpers/facade.h"

namespace game {

double AstralVowOptions::GetOption(std::string_view key) {
    for (const TAstralVowOption& row : Facade::Spec()->TAstralVowOption().All()) {
        if (row.EventId == AstralVowEvent::EVENT_ID && row.key == key) return row.value;
    }
    return 0;
}

AstralVowOptions AstralVowOptions::Load() {
    // Saturating casts clamp a value too large for its type instead of overflowing.
    return {
        .drawCost1 = base::SaturateCast<int64_t>(GetOption(KEY_DRAW_COST_1)),
        .drawCost5 = base::SaturateCast<int64_t>(GetOption(KEY_DRAW_COST_5)),
        .pity = base::SaturateCast<int>(GetOption(KEY_PITY)),
        .minStackPity = base::SaturateCast<int>(GetOption(KEY_MIN_STACK_PITY)),
        .jackpotPct = GetOption(KEY_JACKPOT_PCT),
        .variableWeight = GetOption(KEY_VARIABLE_WEIGHT),
    };
}

namespace AstralVowRules {

bool IsJackpot(int luckyStack, const AstralVowOptions& options, base::Random& random) {
    // Decided before the roll, so a certain jackpot uses up no random number.
    if (options.pity >= 1 && luckyStack >= options.pity) return true;
    return RollJackpot(luckyStack, options, random);
}

bool RollJackpot(int luckyStack, const AstralVowOptions& options, base::Random& random) {
    if (luckyStack <= options.minStackPity) return false;
    // With minStackPity 10, jackpotPct 2 and variableWeight 0.5, a count of 11 gives 2 percent and
    // a count of 13 gives 3.
    const double threshold =
        options.jackpotPct + options.variableWeight * static_cast<double>(luckyStack - options.minStackPity - 1);
    const double roll = static_cast<double>(random.Value());
    return roll * 100 < threshold;
}

const TAstralVow* DrawByWeight(std::span<const TAstralVow* const> rows, base::Random& random) {
    if (rows.empty()) return nullptr;
    int total = 0;
    for (const TAstralVow* row : rows) total += row->Weight;
    if (total <= 0) return nullptr;
    // With weights 1 and 3, a roll of 0 takes the first row and 1 to 3 the second.
    const int roll = random.Range(0, total);
    int running = 0;
    for (const TAstralVow* row : rows) {
        running += row->Weight;
        if (roll < running) return row;
    }
    return rows.back();
}

}  // namespace AstralVowRules
}  // namespace game
