// The four skin collections and the dome.

#include <algorithm>

#include "game/battle/stats/stat_helper.h"
#include "game/gamedata/rows/dome_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/skin_rows.h"
#include "pack/data/checker.h"

namespace pack {
namespace {

using namespace game;

/// Every player owns it.
constexpr int kDefaultSkin = 0;

// The rows drive everything here: a skin needs `id` and `name`, a level `skinId`, `stats` and
// `values`. An item of the family belongs to the skin whose id stands in its `arg_a`.
template <class Skin, class Level>
void CheckCollection(Checker& check, SpecData<int, Skin> skins, SpecData<int, Level> levels, eItemMainType family) {
    // A collection with no skins at all passes; as soon as it has one, the row 0 must be among
    // them.
    check.Needs(skins.All().empty() || skins.Get(kDefaultSkin), base::TypeName<Skin>(), "the default skin 0");

    const RowList<TItem> pieces = SpecExtension::GetByMainType(check.TItem(), family);
    for (const Skin& skin : skins.All()) {
        check.Text({skin, "name"}, skin.name);
        // The default skin is owned from the start, so it needs neither levels nor pieces; its
        // name is still checked above.
        if (skin.id == kDefaultSkin) continue;
        check.That(SpecExtension::GetMaxLevel(levels, skin.id) > 0, {skin, "id"}, "has no levels, so it would be free");
        check.That(std::ranges::count(pieces, skin.id, &TItem::arg_a) > 0, {skin, "id"}, "TItem has no piece for it");
        // Decided for each `Skin` type when the template is instantiated: a type without a `tower`
        // member skips the check and still compiles.
        if constexpr (requires { skin.tower; })
            check.That(skin.tower != eTowerType::NONE, {skin, "tower"}, "is needed to equip the skin's ability");
    }
    for (const TItem* piece : pieces) {
        check.That(piece->rarity >= static_cast<int>(eRarity::LEGENDARY), {*piece, "rarity"},
                   "must be 5 to 7, or surplus pieces turn into nothing");
    }
    for (const Level& level : levels.All()) {
        // The reverse of the check on levels above: there a skin without levels is reported, here
        // a level whose skin does not exist.
        check.That(skins.Get(level.skinId), {level, "skinId"}, "{} has no id {}", base::TypeName<Skin>(), level.skinId);
        check.Paired({level, "values"}, level.values.size(), level.stats.size());
        for (const eStat stat : level.stats) check.StatText({level, "stats"}, stat);
    }
}

/// The effect screens and the skill tooltip write an ability as its stat's text with the values bound into it: a hero
/// skin's one value, or a dome skill's values from its main stat on.
void CheckAbilityTexts(Checker& check) {
    for (const TCharacterSkinLevel& level : check.TCharacterSkinLevel().All())
        check.StatValueText({level, "abilityStatId"}, level.abilityStatId, 1);
    for (const TDomeSkinLevel& level : check.TDomeSkinLevel().All()) {
        const auto& stats = level.abilityStatId;
        // The main stat is the first one that is a dome skill key, or failing that the first that
        // is not NONE. With four stats and the key at index 2, the text gets 4 - 2 = 2 values.
        auto main = std::ranges::find_if(stats, StatHelper::IsDomeSkinSkillKey);
        if (main == stats.end()) main = std::ranges::find_if(stats, [](eStat stat) { return stat != eStat::NONE; });
        // A level whose stats are all NONE, or that has none, shows no ability, so there is no
        // text to check.
        if (main == stats.end()) continue;
        check.StatValueText({level, "abilityStatId"}, *main, static_cast<int>(stats.end() - main));
    }
}

void CheckSkins(Checker& check) {
    // Skin and level types are deduced separately and the family is a plain value, so the compiler
    // would accept a mismatched trio. Keep the three arguments of a line in step.
    CheckCollection(check, check.TCharacterSkin(), check.TCharacterSkinLevel(), eItemMainType::CHARACTER_SKIN);
    CheckCollection(check, check.TWeaponSkin(), check.TWeaponSkinLevel(), eItemMainType::WEAPON_SKIN);
    CheckCollection(check, check.TCoreSkin(), check.TCoreSkinLevel(), eItemMainType::CORE_SKIN);
    CheckCollection(check, check.TDomeSkin(), check.TDomeSkinLevel(), eItemMainType::DOME_SKIN);
    CheckAbilityTexts(check);
}

void CheckDome(Checker& check) {
    const auto promotions = check.TDomePromotion().All();
    // A table without promotions is let through, and the order of ids is only asked of one that
    // has rows.
    if (!promotions.empty()) check.Consecutive("TDomePromotion", "id", ColumnOf(promotions, &TDomePromotion::id));
    for (const TDomePromotion& level : promotions) {
        check.Paired({level, "statValue"}, level.statValue.size(), level.statType.size());
        for (const eStat stat : level.statType) check.StatText({level, "statType"}, stat);
    }

    for (const TDomeScience& science : check.TDomeScience().All()) {
        // Shown with its value, sign and unit included, in place.
        check.StatValueText({science, "statType"}, science.statType, 1);
        check.That(SpecExtension::GetMaxLevel(check.eDomeScienceLevel(), science.id) > 0, {science, "id"},
                   "eDomeScienceLevel has no rows for it");
    }
    for (const eDomeScienceLevel& level : check.eDomeScienceLevel().All()) {
        check.That(level.costType != eItem::NONE, {level, "costType"}, "is empty");
    }
}

// The functions have internal linkage, so this list is the one way to reach them: a new check must
// be added here or be called by one that is.
const Rules kRules{CheckSkins, CheckDome};

}  // namespace
}  // namespace pack
