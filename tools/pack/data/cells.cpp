/*
 * Converts the text of one spec cell to JSON according to its column. ParseCell fetches the text
 * and splits lists, and ParseValue chooses a parser by the column's kind. The parsers report bad
 * text as std::invalid_argument without knowing where it stood; ParseCell catches that and throws
 * a fault that names the row's origin and the column.
 */
#include "pack/data/cells.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/strings.h"

namespace pack {
namespace {

using game::SpecColumn;

/// A short enumeration is named in full when a cell misses it; a long one would bury the message.
constexpr std::size_t kMembersWorthListing = 20;

template <class T>
base::Json Parsed(std::string_view text, std::optional<T> (*parse)(std::string_view), std::string_view expected) {
    // An empty cell is not an error: it gives 0 or false.
    const std::optional<T> value = text.empty() ? T{} : parse(text);
    // Infinity and NaN are refused, since JSON numbers cannot express them. The cast lets one
    // template serve integers and booleans as well.
    if (!value || !std::isfinite(static_cast<double>(*value))) {
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
    }
    return *value;
}

int ParseMember(const base::EnumTable& enumeration, std::string_view name) {
    if (name.empty()) {
        // An empty cell means the member NONE in whatever case it is spelled, or 0 if there is
        // none.
        const auto* none = enumeration.Find("NONE", base::EnumCase::Ignore);
        return none ? none->value : 0;
    }
    // Only the exact spelling is accepted. The search without case below merely improves the
    // message: "fire" is still refused, with a hint at Fire.
    if (const auto* member = enumeration.Find(name)) return member->value;

    std::string reason = fmt::format("{} has no member \"{}\"", enumeration.TypeName(), name);
    if (const auto* similar = enumeration.Find(name, base::EnumCase::Ignore)) {
        reason += fmt::format("; did you mean {}?", similar->name);
    } else if (const auto members = enumeration.Members(); members.size() <= kMembersWorthListing) {
        std::vector<std::string_view> names;
        for (const base::EnumTable::Member& member : members) names.push_back(member.name);
        reason += fmt::format("; it has {}", fmt::join(names, ", "));
    }
    throw std::invalid_argument(reason);
}

base::Json ParseValue(const SpecColumn& column, std::string_view text) {
    switch (column.kind) {
        case SpecColumn::Kind::Int: return Parsed(text, base::ParseInt, "a whole number of 32 bits");
        case SpecColumn::Kind::Long: return Parsed(text, base::ParseInt64, "a whole number");
        case SpecColumn::Kind::Float: return Parsed(text, base::ParseFloat, "a number");
        case SpecColumn::Kind::Double: return Parsed(text, base::ParseDouble, "a number");
        case SpecColumn::Kind::Bool: return Parsed(text, base::ParseBool, "true or false");
        // The pointer is followed unchecked, so an Enum column must come with its enumeration.
        case SpecColumn::Kind::Enum: return ParseMember(*column.enumeration, text);
        case SpecColumn::Kind::String: break;
    }
    return text;
}

}  // namespace

// The try block spans the whole function, so faults from single values and from list items get
// their position in the same handler.
base::Json ParseCell(const SpecColumn& column, const CsvFile& file, const CsvFile::Row& row) try {
    const std::string_view text = file.Cell(row, column.name);
    if (!column.isList) return ParseValue(column, text);

    base::Json::Array items;
    // One bad item rejects the whole cell.
    for (const std::string& item : SplitList(text)) items.push_back(ParseValue(column, item));
    return items;
} catch (const std::invalid_argument& error) {
    throw file.OriginOf(row).Fault(column.name, error.what());
}

}  // namespace pack
