/*
 * Builds the description of a buff and reads its row's numbered arguments.
 */
#include "game/enemies/buffs/buff_data.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "framework/utils/kiv.h"
#include "game/battle/units/acter.h"
#include "game/gamedata/rows/enemy_rows.h"

namespace game {
namespace {

struct BuffUids {
    int64_t last = 0;
};

// Only 1 to 3 are valid; another index is logged and reads as 0.
double Argument(const TBuff& row, int idx, std::string_view caller) {
    switch (idx) {
        case 1: return row.arg1;
        case 2: return row.arg2;
        case 3: return row.arg3;
        default: framework::kiv::LogError(fmt::format("{}:: invalid arg. idx{}", caller, idx)); return 0;
    }
}

}  // namespace

// Each construction takes the next uid. A source with a rate of 0.2 turns a multiplier of 1 into
// 1.2; without a source it is unchanged.
BuffData::BuffData(const TBuff* spec, Ref<Acter> acter, double argValue, double durationMult)
    : uid(++engine::Engine::Service<BuffUids>().last),
      spec(spec),
      acter(acter),
      argValue(argValue),
      durationMult(durationMult * (1 + (acter ? acter->GetStatRate(eStat::DEBUFF_DURATION_RATE) : 0))) {}

double BuffData::Value(int idx) const {
    return Argument(*spec, idx, "Value");
}

double BuffData::ValueRate(int idx) const {
    // Kept to four decimals: 33.333 becomes 0.3333.
    return base::RoundToEven(Argument(*spec, idx, "ValueRate") * 0.01, 4);
}

bool BuffData::RandomApply() const {
    // A chance of 25 succeeds on rolls below 25, and a chance of 0 never does.
    return spec->prob > engine::Engine::Random().Value() * 100.0;
}

}  // namespace game
