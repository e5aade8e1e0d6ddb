/*
 * Checks compiled tables by running registered rule functions over them, and collects the sprites
 * and templates that the rules name. A Rules object adds its functions to one shared list, and Run
 * hands a single Checker to them in turn. A failed condition goes through OriginOf, which turns a
 * row back into the file and line it was written at, and from there to the Context. Names of art
 * are not judged here: they leave Run with a complaint ready to be reported later.
 */
#include "pack/data/checker.h"

#include <algorithm>

#include "base/record.h"
#include "game/battle/stats/stat_helper.h"
#include "game/gamedata/all_rows.h"
#include "storage/lz4_size_prefixed_block.h"

namespace pack {
namespace {

constexpr int kStatDescArguments = 2;

// The list is a local static so that it exists as soon as the first Rules object asks for it.
// Those objects are constructed during static initialisation, whose order across source files is
// not fixed, so a plain global might not be constructed yet.
std::vector<void (*)(Checker&)>& AllRules() {
    static std::vector<void (*)(Checker&)> rules;
    return rules;
}

// Expands to one comparison for each table and subtracts the start of that table's rows from the
// row's address. The row must therefore be the element inside All() itself: the address of a copy
// would give a meaningless position.
std::size_t PositionOf(const game::SpecTables& tables, std::string_view table, const void* row) {
#define QS_TABLE(Key, Row) \
    if (table == #Row) return static_cast<const game::Row*>(row) - tables.Row().All().data();
    QS_SPEC_TABLES(QS_TABLE)
#undef QS_TABLE
    throw std::logic_error(fmt::format("a rule blames a {}, which is no row", table));
}

}  // namespace

void NamedAsset::Fields(base::FieldList& fields) {
    QS_ADD_FIELDS(fields, isTemplate, name, complaint);
}

Rules::Rules(std::initializer_list<void (*)(Checker&)> rules) {
    AllRules().insert(AllRules().end(), rules);
}

// Both references are kept, so the data and the context must outlive the checker. The tables are a
// separate decoded copy, which is why blame has to be led back to the data by position.
Checker::Checker(const GameData& data, Context& context)
    : SpecTables(FromMessagePack(storage::LZ4SizePrefixedBlock::Decompress(data.TablePayload()))),
      _data(data),
      _context(context) {}

std::vector<NamedAsset> Checker::Run(const GameData& data, Context& context) {
    Checker checker(data, context);
    for (const auto rule : AllRules()) rule(checker);
    // The rules say where a row is wrong. This only makes sure that none of them is missing.
    if (context.Errors().empty()) checker.InitializeRows();
    return std::move(checker._assets);
}

// Sorting first makes one pass enough, and the first fault ends it. From 1, the numbers 1, 2, 2
// fail at the second 2, since 3 is expected and 2 is extra; 1, 2, 4 fail because 3 is needed.
void Checker::Consecutive(std::string_view table, std::string_view what, std::vector<int> numbers, int first) {
    if (!Needs(!numbers.empty(), table, "{} {}", what, first)) return;
    std::ranges::sort(numbers);
    int expected = first;
    for (const int number : numbers) {
        if (!Needs(number >= expected, table, "each {} once and from {}, but has an extra {}", what, first, number))
            return;
        if (!Needs(number == expected, table, "{} {}, since it has {}", what, expected, number)) return;
        ++expected;
    }
}

void Checker::Paired(Blame blame, std::size_t size, std::size_t otherSize) {
    That(size == otherSize, blame, "has {} entries, but the list that it is paired with has {}", size, otherSize);
}

void Checker::Text(Blame blame, std::string_view key, int arguments) {
    const auto found = _data.texts.find(key);
    if (!That(found != _data.texts.end(), blame, "needs the text \"{}\"", key)) return;
    const int wanted = CountArguments(*found->second.text.en).value_or(0);
    That(wanted <= arguments, blame, "the text {} uses {} values, but gets {}", key, wanted, arguments);
}

void Checker::StatValueText(Blame blame, game::eStat stat, int arguments) {
    if (stat == game::eStat::NONE) return;
    const std::string key = "STATTYPE_" + base::EnumName(stat);
    Text(blame, key, arguments);
    // Text has already reported a key that does not exist, so this second lookup leaves quietly
    // instead of blaming the row twice.
    const auto found = _data.texts.find(key);
    if (found == _data.texts.end()) return;
    That(CountArguments(*found->second.text.en).value_or(0) > 0, blame,
         "the text {} is shown with its value, but has no place for it", key);
}

void Checker::StatText(Blame blame, game::eStat stat) {
    if (stat == game::eStat::NONE) return;
    Text(blame, "STATTYPE_" + base::EnumName(stat));
    if (game::StatHelper::HasStatDesc(stat)) Text(blame, "STATDESC_" + base::EnumName(stat), kStatDescArguments);
}

const game::TItem* Checker::Item(Blame blame, std::string_view name) {
    const game::TItem* item = TItem().Get(name);
    That(item, blame, "TItem has no row for \"{}\"", name);
    return item;
}

void Checker::Sprite(Blame blame, std::string_view name) {
    Name(false, blame, name);
}

void Checker::Template(Blame blame, std::string_view name) {
    Name(true, blame, name);
}

void Checker::Name(bool isTemplate, const Blame& blame, std::string_view name) {
    if (!That(!name.empty(), blame, "is empty")) return;
    const auto isSame = [&](const NamedAsset& asset) { return asset.isTemplate == isTemplate && asset.name == name; };
    // A name is kept once per kind, so the complaint blames the first place that used it. A sprite
    // and a template may share a name.
    if (std::ranges::any_of(_assets, isSame)) return;
    const std::string reason = fmt::format("there is no {} \"{}\"", isTemplate ? "template" : "sprite", name);
    _assets.push_back({isTemplate, std::string(name), OriginOf(blame).Fault(blame._column, reason).what()});
}

const Origin& Checker::OriginOf(const Blame& blame) const {
    if (blame._origin) return *blame._origin;
    const std::size_t position = PositionOf(*this, blame._table, blame._row);
    // Relies on the rows and origins of a table having the same order and length, which
    // TableCompiler keeps by adding to both together.
    return _data.tables.find(blame._table)->second.origins.at(position);
}

void Checker::Fail(const Blame& blame, std::string_view reason) {
    _context.Report(OriginOf(blame).Fault(blame._column, reason));
}

void Checker::FailTable(std::string_view table, std::string_view what) {
    _context.Error(_context.Source() / "tables" / table, 0, fmt::format("needs {}", what));
}

}  // namespace pack
