// Short ways to the options of the loaded game data.
#pragma once

#include <string_view>

#include "game/gamedata/option_id.h"

namespace game::SpecCall {

inline constexpr std::string_view OPTION_KEY_IAP_INSPECTION = "IAP_INSPECTION";

/// Throws when the table lacks the option.
double Option(eOption option);
/// The option truncated toward zero.
int OptionInt(eOption option);

/// While a store reviews the build, offers and paid contents are hidden and the first tutorials are skipped.
bool IsIapInspection();

/// Builds the derived members of the loaded rows. Runs once per load.
void InitSpecLists();

}  // namespace game::SpecCall
