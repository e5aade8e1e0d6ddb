/*
 * Decides by the localized text whether args or valueText supplies the number, so callers pass
 * both.
 */
#include "game/screens/skins/stat_text.h"

#include "game/gamedata/localize.h"
#include "game/save/skin_convert_util.h"

namespace game {

std::string StatTextWithValue(eStat stat, std::span<const base::FormatArg> args, std::string_view valueText) {
    const std::string key = SkinConvertUtil::GetSkillDescKey(stat);
    // The brace stays open so that {0:F1} matches too.
    if (Localize(key).find("{0") != std::string::npos) return LocalizeWith(key, args);
    return Localize(key) + " " + std::string(valueText);
}

}  // namespace game
