// What the rules of the game data are written with. A rule sees the tables as the game will, read back from the packed
// payload, and blames a row, which the checker turns into file, line and column. Each area keeps its rules in one file
// of rules/, where they add themselves:
//
//     void CheckBuffs(Checker& check) {
//         for (const TBuff& buff : check.TBuff().All()) check.That(buff.prob <= 100, {buff, "prob"}, "is over 100 %");
//     }
//     const Rules kRules{CheckBuffs};
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "base/enum.h"
#include "base/type_name.h"
#include "game/gamedata/spec_extension.h"
#include "game/gamedata/spec_tables.h"
#include "pack/data/game_data.h"

namespace game {
enum class eStat;
}

namespace pack {

/// A sprite or template that the data names. They are looked for once the art is packed.
struct NamedAsset {
    bool isTemplate = false;
    std::string name;
    /// What to say if it is not there.
    std::string complaint;

    void Fields(base::FieldList& fields);
};

/// What a fault is blamed on: a column of a row, or of a place that is already known.
class Blame {
public:
    template <class Row>
    Blame(const Row& row, std::string_view column) : _row(&row), _table(base::TypeName<Row>()), _column(column) {}
    Blame(const Origin& origin, std::string_view column) : _origin(&origin), _column(column) {}

private:
    friend class Checker;

    const void* _row = nullptr;
    std::string_view _table;
    const Origin* _origin = nullptr;
    std::string_view _column;
};

class Checker : public game::SpecTables {
public:
    /// Runs every rule. Returns the art that the data names.
    static std::vector<NamedAsset> Run(const GameData& data, Context& context);

    const GameData& Data() const { return _data; }

    /// Returns the condition, so that a rule can stop at what it cannot follow.
    template <class... Args>
    bool That(bool condition, Blame blame, fmt::format_string<Args...> reason, Args&&... args) {
        if (!condition) Fail(blame, fmt::format(reason, std::forward<Args>(args)...));
        return condition;
    }

    /// For a row that should be there and is not.
    template <class... Args>
    bool Needs(bool isThere, std::string_view table, fmt::format_string<Args...> what, Args&&... args) {
        if (!isThere) FailTable(table, fmt::format(what, std::forward<Args>(args)...));
        return isThere;
    }

    /// The numbers, in any order, are first, first + 1 and so on, and there is at least one.
    void Consecutive(std::string_view table, std::string_view what, std::vector<int> numbers, int first = 1);
    /// Two list columns that are read pair by pair.
    void Paired(Blame blame, std::size_t size, std::size_t otherSize);
    /// The text exists, and asks for no more arguments than the game gives it.
    void Text(Blame blame, std::string_view key, int arguments = 0);
    /// The name and, where it has one, the sentence of a stat that a screen shows.
    void StatText(Blame blame, game::eStat stat);
    /// The text of a stat that a screen shows with its values in place: it has a place for one at least.
    void StatValueText(Blame blame, game::eStat stat, int arguments);
    /// The row of an item that is named in a text cell, or null after a report.
    const game::TItem* Item(Blame blame, std::string_view name);
    void Sprite(Blame blame, std::string_view name);
    void Template(Blame blame, std::string_view name);

private:
    Checker(const GameData& data, Context& context);

    const Origin& OriginOf(const Blame& blame) const;
    void Fail(const Blame& blame, std::string_view reason);
    void FailTable(std::string_view table, std::string_view what);
    void Name(bool isTemplate, const Blame& blame, std::string_view name);

    const GameData& _data;
    Context& _context;
    std::vector<NamedAsset> _assets;
};

struct Rules {
    Rules(std::initializer_list<void (*)(Checker&)> rules);
};

/// One column of some rows, for Checker::Consecutive.
template <class Rows, class Row>
std::vector<int> ColumnOf(const Rows& rows, int Row::* column) {
    std::vector<int> numbers;
    for (const auto& row : rows) numbers.push_back(std::invoke(column, row));
    return numbers;
}

}  // namespace pack
