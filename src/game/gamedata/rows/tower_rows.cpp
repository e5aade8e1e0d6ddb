/*
 * Turns the flat stat columns of the tower tables into maps by stat, and finds projectile rows by
 * template name. Each row's Slots() gathers its column triples, and Initialize() feeds them
 * through AddOnce, so it may run only once per row object: a second run throws on a stat that is
 * already in the map. Projectile rows get no map; their lookup uses a cache that is built on first
 * use and stays until InvalidateCache drops it.
 */
#include "game/gamedata/rows/tower_rows.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "framework/helpers/color_text.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/stat_map.h"
#include "game/helpers/facade.h"

namespace game {
namespace {

constexpr std::string_view kAbilityKey = "ability";

// Unset means not built yet, which is different from built but empty. The keys are views of the
// rows' own prefab_name strings, so the rows must outlive the map.
std::optional<std::unordered_map<std::string_view, const TTowerMissile*>> _byPrefabName;

template <class Row>
std::array<StatSlot, 5> FirstFiveSlots(const Row& row) {
    return {{{row.stat_a, row.arg_a, row.arg_a_s},
             {row.stat_b, row.arg_b, row.arg_b_s},
             {row.stat_c, row.arg_c, row.arg_c_s},
             {row.stat_d, row.arg_d, row.arg_d_s},
             {row.stat_e, row.arg_e, row.arg_e_s}}};
}

// A main value of 0 makes the slot count as empty, even when its sub value is not 0.
bool HasValue(const StatSlot& slot) {
    return slot.stat != eStat::NONE && slot.value != 0;
}

void AddSlots(base::OrderedMap<eStat, StatValue>& stats, std::span<const StatSlot> slots) {
    for (const StatSlot& slot : slots) {
        if (HasValue(slot)) AddOnce(stats, slot.stat, {slot.value, slot.valueSub});
    }
}

}  // namespace

void TTower::Initialize() {
    // ATK enters with a default value, since the attack column goes under TOWER_ATK here; a level
    // row puts its attack under ATK. A filled slot that names one of these five stats makes
    // AddOnce throw.
    AddOnce(towerStats, eStat::ATK, {});
    AddOnce(towerStats, eStat::TOWER_ATK, {attack});
    AddOnce(towerStats, eStat::ATK_RANGE, {attack_range});
    AddOnce(towerStats, eStat::ATK_DELAY, {attack_delay});
    AddOnce(towerStats, eStat::KNOCKBACK, {knockback});
    AddSlots(towerStats, Slots());
}

std::array<StatSlot, 6> TTower::Slots() const {
    const auto [a, b, c, d, e] = FirstFiveSlots(*this);
    return {a, b, c, d, e, {stat_f, arg_f, arg_f_s}};
}

void TTowerLevelUp::Initialize() {
    AddOnce(towerStats, eStat::ATK, {attack});
    AddOnce(towerStats, eStat::ATK_RANGE, {attack_range});
    AddOnce(towerStats, eStat::ATK_DELAY, {attack_delay});
    AddSlots(towerStats, Slots());
}

std::array<StatSlot, 5> TTowerLevelUp::Slots() const {
    return FirstFiveSlots(*this);
}

void TTowerAbility::Initialize(std::span<const TTowerLevelUp> levels) {
    // The first level row that names this card wins; without one UnlockTowerLevel keeps its 0.
    const auto unlocking = std::ranges::find(levels, id, &TTowerLevelUp::card_id);
    if (unlocking != levels.end()) UnlockTowerLevel = unlocking->level;

    for (const StatSlot& slot : Slots()) {
        // Unlike AddSlots, this keeps a slot whose main value is 0, so a sub value alone still
        // gives a modifier.
        if (slot.stat == eStat::NONE) continue;
        AddOnce(towerStats, slot.stat, StatModifier(kAbilityKey, slot.value, slot.valueSub, eStatLayer::DEFAULT));
    }
}

std::array<StatSlot, 5> TTowerAbility::Slots() const {
    return FirstFiveSlots(*this);
}

std::vector<std::string> TTowerAbility::DescArguments() const {
    std::vector<std::string> values;
    for (const StatSlot& slot : Slots()) {
        if (HasValue(slot)) values.push_back(FormatSigned(slot.value));
    }
    // With arg_a 1.5, arg_a_s 2.5 and no other filled slot the result is "+1.5", "+2.5". With two
    // filled slots no sub value is added.
    if (values.size() == 1 && arg_a_s != 0) values.push_back(FormatSigned(arg_a_s));
    return values;
}

std::string TTowerAbility::GetDescLocalize() const {
    const std::vector<std::string> values = DescArguments();
    const std::vector<base::FormatArg> args(values.begin(), values.end());
    return framework::StringExtension::RemoveColorMarkers(
        LocalizeWith("TowerAbility_Desc_" + std::to_string(id), args));
}

std::string TTowerAbility::FormatSigned(double v) {
    // A negative number brings its own minus, and 0 gets no sign.
    return base::Format(v > 0 ? "+{0}" : "{0}", v);
}

std::array<StatSlot, 7> TTowerMissile::Slots() const {
    const auto [a, b, c, d, e] = FirstFiveSlots(*this);
    return {a, b, c, d, e, {stat_f, arg_f, arg_f_s}, {stat_g, arg_g, arg_g_s}};
}

const TTowerMissile* TTowerMissile::GetByPrefabName(std::string_view prefabName) {
    if (prefabName.empty()) return nullptr;
    if (!_byPrefabName) BuildCache();
    const auto found = _byPrefabName->find(prefabName);
    return found == _byPrefabName->end() ? nullptr : found->second;
}

void TTowerMissile::BuildCache() {
    _byPrefabName.emplace();
    // emplace leaves a known key alone, so the first row of a repeated prefab_name stays.
    for (const TTowerMissile& row : Facade::Spec()->TTowerMissile().All())
        _byPrefabName->emplace(row.prefab_name, &row);
}

void TTowerMissile::InvalidateCache() {
    _byPrefabName.reset();
}

}  // namespace game
