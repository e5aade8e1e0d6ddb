// A record is a type that lists its fields once; the list drives JSON, MessagePack and query strings.
//
//     struct Quest {                                struct Mail {
//         int Id = 0;                                   std::optional<std::string> Title;
//         std::vector<eItem> Rewards;                   void Fields(base::FieldList& fields) {
//         QS_FIELDS(Id, Rewards)                            fields("title", Title, base::Presence::Required);
//     };                                                }
//                                                   };
//
// Fields is an ordinary function: it may be virtual, call its base, and live in a .cpp file. A field may be a boolean,
// number, enumeration, text, DateTime, Bytes, Json or record, or an optional, shared_ptr, unique_ptr, list, set, array
// or map of those. Specialise base::Codec for anything else.
//
// Reading fills an object in place: an absent key keeps the field's value and an unknown key is ignored. Records and
// maps are merged into; lists and sets are replaced. A null empties a nullable field, a text or a collection, and is
// an error for anything else. Every failure is a JsonError that names the type and the path.
//
// An enumeration is written as its number, but as its name when it is a map's key. One that travels as text has a
// function `std::string_view WireName(E)` beside it. Reading accepts all three forms.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/json.h"
#include "base/type_name.h"

/// Declares Fields for members whose keys are their own names.
#define QS_FIELDS(...)                            \
    void Fields(::base::FieldList& fields) {      \
        fields.AddAll(#__VA_ARGS__, __VA_ARGS__); \
    }

/// Inside a hand-written Fields(fields): adds members whose keys are their own names.
#define QS_ADD_FIELDS(fields, ...) (fields).AddAll(#__VA_ARGS__, __VA_ARGS__)

namespace base {

enum class Presence {
    Always,           ///< May be absent or null; a null is written as null.
    Required,         ///< Must be present and not null, on reading and on writing.
    Optional,         ///< May be absent or null; a null is not written.
    OptionalNonNull,  ///< May be absent, but not null; a null is not written.
    PresentNullable,  ///< Must be present, but may be null.
};

/// A query string shows enumerators by name and leaves out every null, even a required one.
enum class WriteFor { Document, Query };

/// How a type becomes a Json and back: `static Json Write(const T&, WriteFor)`, `static void Read(const Json&, T&)`.
template <class T>
struct Codec;

namespace detail {

/// A field with its type erased, so that the walk over a record is compiled once and not once per record.
struct Field {
    std::string_view name;
    void* member;
    Json (*write)(const void* member, WriteFor target);
    void (*read)(const Json& json, void* member);
    Presence presence;
    bool acceptsNull;
};

template <class T>
concept Nullable = requires(T value) {
    value.reset();
    *value;
};

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept Collection = !Map<T> && requires(T items, T::value_type item) { items.insert(items.end(), std::move(item)); };

template <class T, class FieldCodec>
Json WriteErased(const void* member, WriteFor target) {
    return FieldCodec::Write(*static_cast<const T*>(member), target);
}

template <class T, class FieldCodec>
void ReadErased(const Json& json, void* member) {
    FieldCodec::Read(json, *static_cast<T*>(member));
}

bool ReadBool(const Json& json);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
double ReadDouble(const Json& json);
std::string ReadText(const Json& json);
DateTime ReadDate(const Json& json);
bool NamesMatch(std::string_view a, std::string_view b);
std::int64_t ReadEnumNumber(const Json& json, std::string_view typeName);
std::string_view TakeFirstName(std::string_view& names);
std::string QueryString(const Json& record);

}  // namespace detail

/// What a record's Fields function is handed. Keys are written in the order they are added.
class FieldList {
public:
    /// The name is not copied: pass a literal.
    template <class T>
    void operator()(std::string_view name, T& member, Presence presence = Presence::Always) {
        AddWith<Codec<T>>(name, member, presence);
    }

    /// A field with a codec of its own, such as EnumAsNumber.
    template <class FieldCodec, class T>
    void AddWith(std::string_view name, T& member, Presence presence = Presence::Always) {
        Add({name, &member, detail::WriteErased<T, FieldCodec>, detail::ReadErased<T, FieldCodec>, presence,
             detail::Nullable<T> || std::is_same_v<T, Json>});
    }

    /// `names` is a comma-separated list, one name for each member.
    template <class... Members>
    void AddAll(std::string_view names, Members&... members) {
        ((*this)(detail::TakeFirstName(names), members), ...);
    }

    /// Unknown keys are read into this object, and written back after the fields.
    void Extensions(Json& members) { _extensions = &members; }

    Json Write(WriteFor target, std::string_view typeName) const;
    void Read(const Json& json, std::string_view typeName) const;

private:
    void Add(const detail::Field& field);

    std::vector<detail::Field> _fields;
    Json* _extensions = nullptr;
};

template <class T>
concept Record = requires(T& record, FieldList& fields) { record.Fields(fields); };

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value, WriteFor::Document);
}

template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}

template <class T>
void ReadJson(const Json& json, T& value) {
    Codec<T>::Read(json, value);
}

/// Ask for an optional or a shared_ptr where the whole value may be null.
template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

template <class T>
Bytes ToMessagePack(const T& value) {
    return ToJson(value).ToMessagePack();
}

template <class T>
T FromMessagePack(ByteView bytes) {
    return FromJson<T>(Json::FromMessagePack(bytes));
}

/// "limit=10&ids=1&ids=2&items%5B0%5D.name=a", without a leading '?'. Nulls are left out.
template <Record T>
std::string ToQueryString(const T& record) {
    return detail::QueryString(Codec<T>::Write(record, WriteFor::Query));
}

/// A query string as an object of texts, which reads into a flat record. A repeated name gives an array.
Json ParseQueryString(std::string_view query);

template <Record T>
struct Codec<T> {
    static Json Write(const T& record, WriteFor target) {
        return FieldsOf(const_cast<T&>(record)).Write(target, TypeName<T>());
    }
    static void Read(const Json& json, T& record) { FieldsOf(record).Read(json, TypeName<T>()); }

private:
    static FieldList FieldsOf(T& record) {
        FieldList fields;
        record.Fields(fields);
        return fields;
    }
};

template <>
struct Codec<Json> {
    static Json Write(const Json& value, WriteFor) { return value; }
    static void Read(const Json& json, Json& value) { value = json; }
};

template <>
struct Codec<bool> {
    static Json Write(bool value, WriteFor) { return value; }
    static void Read(const Json& json, bool& value) { value = detail::ReadBool(json); }
};

template <std::integral T>
struct Codec<T> {
    static Json Write(T value, WriteFor) { return value; }
    static void Read(const Json& json, T& value) {
        // An unsigned 64-bit value travels as the signed one with the same bits.
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == sizeof(std::int64_t), std::int64_t, T>>;
        value = static_cast<T>(detail::ReadInteger(json, Limits::min(), Limits::max()));
    }
};

template <std::floating_point T>
struct Codec<T> {
    static Json Write(T value, WriteFor) { return value; }
    static void Read(const Json& json, T& value) { value = static_cast<T>(detail::ReadDouble(json)); }
};

template <>
struct Codec<std::string> {
    static Json Write(const std::string& value, WriteFor) { return value; }
    static void Read(const Json& json, std::string& value) { value = detail::ReadText(json); }
};

template <>
struct Codec<Bytes> {
    static Json Write(const Bytes& value, WriteFor) { return value; }
    static void Read(const Json& json, Bytes& value) { value = json.IsNull() ? Bytes{} : json.AsBytes(); }
};

template <>
struct Codec<DateTime> {
    static Json Write(DateTime value, WriteFor) { return value.ToIso8601(); }
    static void Read(const Json& json, DateTime& value) { value = detail::ReadDate(json); }
};

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static constexpr bool kHasWireNames = requires(E value) { WireName(value); };

    static Json Write(E value, WriteFor target) {
        std::string name;
        if constexpr (kHasWireNames) name = WireName(value);
        if constexpr (NamedEnum<E>) {
            if (target == WriteFor::Query) name = EnumName(value);
        }
        return name.empty() ? Json(static_cast<std::int64_t>(value)) : Json(std::move(name));
    }

    static void Read(const Json& json, E& value) {
        const std::optional<E> named = json.IsString() ? FindByName(json.AsString()) : std::nullopt;
        value = named ? *named : static_cast<E>(detail::ReadEnumNumber(json, TypeName<E>()));
    }

private:
    static std::optional<E> FindByName([[maybe_unused]] std::string_view name) {
        if constexpr (NamedEnum<E>) {
            if (const auto exact = ParseEnum<E>(name)) return exact;
            for (const E value : EnumValues<E>()) {
                if constexpr (kHasWireNames) {
                    if (detail::NamesMatch(WireName(value), name)) return value;
                }
                if (detail::NamesMatch(EnumName(value), name)) return value;
            }
        }
        return std::nullopt;
    }
};

/// For the odd field that stores an enumeration with wire names as its number: fields.AddWith<EnumAsNumber>(...).
struct EnumAsNumber {
    static Json Write(auto value, WriteFor) { return static_cast<std::int64_t>(value); }
    static void Read(const Json& json, auto& value) { ReadJson(json, value); }
};

template <detail::Nullable T>
struct Codec<T> {
    using Value = std::remove_cvref_t<decltype(*std::declval<T&>())>;

    static Json Write(const T& value, WriteFor target) { return value ? Codec<Value>::Write(*value, target) : Json(); }
    static void Read(const Json& json, T& value) {
        if (json.IsNull()) return value.reset();
        if (!value) Create(value);
        ReadJson(json, *value);
    }

private:
    static void Create(std::optional<Value>& value) { value = Value(); }
    static void Create(std::shared_ptr<Value>& value) { value = std::make_shared<Value>(); }
    static void Create(std::unique_ptr<Value>& value) { value = std::make_unique<Value>(); }
};

namespace detail {

template <class Items>
Json WriteItems(const Items& items, WriteFor target) {
    Json array = Json::Array{};
    for (const auto& item : items) array.Add(Codec<typename Items::value_type>::Write(item, target));
    return array;
}

}  // namespace detail

template <detail::Collection T>
struct Codec<T> {
    static Json Write(const T& items, WriteFor target) { return detail::WriteItems(items, target); }
    static void Read(const Json& json, T& items) {
        items.clear();
        if (json.IsNull()) return;
        for (const Json& item : json.AsArray()) items.insert(items.end(), FromJson<typename T::value_type>(item));
    }
};

/// A fixed array keeps its length: surplus items are dropped and missing ones keep their values.
template <class T, std::size_t kSize>
struct Codec<std::array<T, kSize>> {
    static Json Write(const std::array<T, kSize>& items, WriteFor target) { return detail::WriteItems(items, target); }
    static void Read(const Json& json, std::array<T, kSize>& items) {
        if (json.IsNull()) return;
        const Json::Array& stored = json.AsArray();
        for (std::size_t i = 0; i < kSize && i < stored.size(); ++i) ReadJson(stored[i], items[i]);
    }
};

template <detail::Map T>
struct Codec<T> {
    using Key = T::key_type;
    using Value = T::mapped_type;

    static Json Write(const T& map, WriteFor target) {
        Json::Object members;
        for (const auto& [key, value] : map) {
            members.emplace_back(Codec<Key>::Write(key, WriteFor::Query).ToString(),
                                 Codec<Value>::Write(value, target));
        }
        return members;
    }
    static void Read(const Json& json, T& map) {
        if (json.IsNull()) return map.clear();
        for (const auto& [key, value] : json.AsObject())
            map.insert_or_assign(FromJson<Key>(key), FromJson<Value>(value));
    }
};

}  // namespace base
