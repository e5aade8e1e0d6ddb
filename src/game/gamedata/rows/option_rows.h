// The table behind SpecCall::Option.
#pragma once

#include "game/gamedata/columns.h"

namespace game {

/// A tuning constant.
struct TOption {
    QS_COLUMNS(
        (std::string, key)  // the name of an eOption, or a key that code asks for as text
        (double, value)
    );
};

}  // namespace game
