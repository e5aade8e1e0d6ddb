/*
 * Walks a type-erased list of fields to turn a record into JSON and back, and converts between
 * JSON objects and query strings. FieldList::Write and FieldList::Read hand each field to
 * WriteField or ReadField, which apply its Presence and then call the codec functions stored in
 * it. Each such call runs inside WithFieldPath, so a failure in a nested record comes out with its
 * whole path. The readers in detail also accept numbers and booleans spelled as text, which lets
 * the texts from ParseQueryString fill typed fields.
 */
#include "base/record.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/strings.h"

namespace base {
namespace {

/// An error that already says where in a record it happened, so that the records around it can extend the path.
class FieldError final : public JsonError {
public:
    // The base class is built first, so Format reads the path and the reason before they are moved
    // into the members.
    FieldError(std::string_view typeName, std::string fieldPath, std::string fieldReason)
        : JsonError(Format("{0}.{1}: {2}", typeName, fieldPath, fieldReason)),
          path(std::move(fieldPath)),
          reason(std::move(fieldReason)) {}

    std::string path;
    std::string reason;
};

// Each level of nesting puts its own field name in front. If field b of record B fails with "x",
// and B sits in field a of A, the inner call throws "B.b: x" and the outer one "A.a.b: x".
// FieldError must be caught before its base JsonError, or the path so far would end up inside the
// reason.
void WithFieldPath(std::string_view typeName, std::string_view name, const auto& work) {
    try {
        work();
    } catch (const FieldError& inner) {
        throw FieldError(typeName, Format("{0}.{1}", name, inner.path), inner.reason);
    } catch (const JsonError& error) {
        throw FieldError(typeName, std::string(name), error.what());
    }
}

void WriteField(const detail::Field& field, WriteFor target, Json::Object& members) {
    Json value = field.write(field.member, target);
    if (value.IsNull()) {
        const bool isLeftOut = field.presence == Presence::Optional || field.presence == Presence::OptionalNonNull;
        // A query drops the null before the check for Required, so only a document can fail there.
        // Always and PresentNullable go on to write the null.
        if (isLeftOut || target == WriteFor::Query) return;
        if (field.presence == Presence::Required) throw JsonError("A required member has no value.");
    }
    members.emplace_back(field.name, std::move(value));
}

// A null pointer stands for an absent key and leaves the member as it was, unless the field must
// be present.
void ReadField(const detail::Field& field, const Json* value) {
    if (!value) {
        const bool isNeeded = field.presence == Presence::Required || field.presence == Presence::PresentNullable;
        if (isNeeded) throw JsonError("A required member is missing.");
        return;
    }
    if (value->IsNull()) {
        const bool isRefused = field.presence == Presence::Required || field.presence == Presence::OptionalNonNull;
        if (isRefused) throw JsonError("The member must not be null.");
        // An Optional or PresentNullable member whose type cannot hold a null keeps its value. For
        // Always the null goes on to the codec, which decides what it means.
        if (field.presence != Presence::Always && !field.acceptsNull) return;
    }
    field.read(*value, field.member);
}

void AppendQueryPair(std::vector<std::string>& pairs, const std::string& name, const Json& value) {
    const bool isDouble = value.IsNumber() && !value.IsInteger();
    pairs.push_back(UrlEscape(name) + '=' + UrlEscape(isDouble ? ToString(value.AsDouble()) : value.ToString()));
}

// Flattens nested records by growing the prefix: {"items": [{"name": "a"}]} calls itself with the
// prefix "items[0]." and adds the pair items[0].name = a. Plain array items repeat the name
// instead, and an empty array adds nothing.
void AppendQueryPairs(std::vector<std::string>& pairs, const std::string& prefix, const Json& record) {
    for (const auto& [name, value] : record.AsObject()) {
        if (!value.IsArray()) {
            AppendQueryPair(pairs, prefix + name, value);
            continue;
        }
        // Counts only the objects, so a null between two records leaves no gap in the numbering.
        int recordIndex = 0;
        for (const Json& item : value.AsArray()) {
            if (item.IsObject()) {
                AppendQueryPairs(pairs, Format("{0}{1}[{2}].", prefix, name, recordIndex++), item);
            } else if (!item.IsNull()) {
                AppendQueryPair(pairs, prefix + name, item);
            }
        }
    }
}

}  // namespace

namespace detail {

bool ReadBool(const Json& json) {
    const auto spelled = json.IsString() ? ParseBool(json.AsString()) : std::nullopt;
    return spelled ? *spelled : json.AsBool();
}

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    const auto spelled = json.IsString() ? ParseInt64(json.AsString()) : std::nullopt;
    const std::int64_t number = spelled ? *spelled : json.AsInt64();
    // The integer codec narrows the result with a cast, so without this check 300 would enter an
    // unsigned 8-bit field as 44.
    if (number < min || number > max) throw JsonError(Format("{0} is outside {1} to {2}.", number, min, max));
    return number;
}

double ReadDouble(const Json& json) {
    if (json.IsString()) {
        if (const auto spelled = ParseDouble(json.AsString())) return *spelled;
        // ParseDouble refuses infinities and NaN, so these are recognised by the exact text that
        // ToString gives them. Comparing texts also works for NaN, which never equals itself.
        for (const double special : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
            if (json.AsString() == ToString(special)) return special;
        }
    }
    return json.AsDouble();
}

std::string ReadText(const Json& json) {
    return json.IsArray() || json.IsObject() ? json.AsString() : json.ToString();
}

DateTime ReadDate(const Json& json) {
    if (const auto date = DateTime::Parse(json.AsString())) return *date;
    throw JsonError(Format("'{0}' is not a date.", json.AsString()));
}

bool NamesMatch(std::string_view a, std::string_view b) {
    return EqualsIgnoreCase(a, b);
}

// The enumeration codec comes here once no name has matched, so text must now be a number such as
// "3". The number is not checked against the enumerators.
std::int64_t ReadEnumNumber(const Json& json, std::string_view typeName) {
    if (!json.IsString()) return json.AsInt();
    if (const auto number = ParseInt(json.AsString())) return *number;
    throw JsonError(Format("'{0}' is not a member of {1}.", json.AsString(), typeName));
}

// Splits the text that QS_FIELDS makes of its arguments: "Id, Rewards" returns "Id" and leaves
// "Rewards". The last name has no comma, so it takes the whole text and leaves it empty.
std::string_view TakeFirstName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names = TrimStart(names.substr(name.size()), ", ");
    return TrimEnd(name);
}

std::string QueryString(const Json& record) {
    std::vector<std::string> pairs;
    AppendQueryPairs(pairs, "", record);
    return Join(pairs, "&");
}

}  // namespace detail

void FieldList::Add(const detail::Field& field) {
    constexpr std::size_t kTypicalFieldCount = 12;
    _fields.reserve(kTypicalFieldCount);
    _fields.push_back(field);
}

Json FieldList::Write(WriteFor target, std::string_view typeName) const {
    Json::Object members;
    members.reserve(_fields.size());
    for (const detail::Field& field : _fields) {
        WithFieldPath(typeName, field.name, [&] { WriteField(field, target, members); });
    }
    // Extension members are appended without a search for keys that the fields have already
    // written.
    if (_extensions && _extensions->IsObject()) {
        members.insert(members.end(), _extensions->AsObject().begin(), _extensions->AsObject().end());
    }
    return members;
}

void FieldList::Read(const Json& json, std::string_view typeName) const {
    if (!json.IsObject()) throw JsonError(Format("Expected an object for {0}.", typeName));
    for (const detail::Field& field : _fields) {
        WithFieldPath(typeName, field.name, [&] { ReadField(field, json.Find(field.name)); });
    }
    if (!_extensions) return;

    Json::Object unknown;
    for (const Json::Member& member : json.AsObject()) {
        if (std::ranges::find(_fields, member.first, &detail::Field::name) == _fields.end()) unknown.push_back(member);
    }
    // Replaces the earlier extensions as a whole, but leaves them alone when the JSON has no
    // unknown key.
    if (!unknown.empty()) *_extensions = std::move(unknown);
}

// "?a=1&a=2&b" gives a = ["1", "2"] and b = "". The text is split before it is unescaped, so an
// escaped '&' or '=' stays part of its name or value. Only the first '=' divides a pair: "a=b=c"
// has the value "b=c".
Json ParseQueryString(std::string_view query) {
    Json record = Json::Object{};
    for (const std::string& pair : Split(TrimStart(query, "?"), '&', EmptyParts::Drop)) {
        const std::size_t equals = pair.find('=');
        const std::string name = UrlUnescape(pair.substr(0, equals));
        Json value = equals == std::string::npos ? "" : UrlUnescape(pair.substr(equals + 1));
        if (const Json* earlier = record.Find(name)) {
            // The second value turns the first into an array, and later ones extend a copy of it.
            Json values = earlier->IsArray() ? *earlier : Json(Json::Array{*earlier});
            values.Add(std::move(value));
            value = std::move(values);
        }
        record.Set(name, std::move(value));
    }
    return record;
}

}  // namespace base
