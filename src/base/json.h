// A JSON value: light to include, exact for 64-bit integers, and with an object's members in insertion order.
// It is also the neutral form between a record (base/record.h) and its JSON or MessagePack encoding.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/bytes.h"

namespace base {

/// Malformed input, or a value that is not of the kind that was asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    /// Input that nests deeper than this is refused.
    static constexpr std::size_t kMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(std::same_as<bool> auto flag) : _value(flag) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T number) : _value(static_cast<std::int64_t>(number)) {}
    Json(double number);
    /// Keeps the float's shortest digits: 0.1f is written as 0.1.
    Json(float number);
    Json(std::string text);
    Json(std::string_view text);
    Json(const char* text);
    /// Base64 text in JSON, binary in MessagePack.
    Json(Bytes bytes);
    Json(Array items);
    /// Json(Json::Object{{"id", 7}, {"name", "Ada"}})
    Json(Object members);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws JsonError. A byte-order mark and comments are skipped.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact text. A whole double is written as 1.0, so that it reads back as a double.
    std::string Dump() const;
    std::string DumpIndented() const;

    /// Decodes the first value in the bytes. Throws JsonError.
    static Json FromMessagePack(ByteView bytes);
    Bytes ToMessagePack() const;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsBytes() const { return std::holds_alternative<Bytes>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    // These throw JsonError for another kind. A whole double is an integer too, and Base64 text is bytes.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    Bytes AsBytes() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member of that name; null when there is none or this is no object. Of a repeated name, the last.
    const Json* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// A missing member reads as a JSON null, so look-ups can be chained.
    const Json& operator[](std::string_view name) const;
    /// Replaces or appends a member. A null becomes an object first.
    Json& Set(std::string_view name, Json value);
    bool Remove(std::string_view name);
    /// Appends an item. A null becomes an array first.
    Json& Add(Json item);
    /// The number of items or members; 0 for anything else.
    std::size_t Size() const;

    /// A text as it is, a null as an empty text, anything else as its JSON.
    std::string ToString() const;

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Get(std::string_view expected) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Bytes, Array, Object> _value;
};

}  // namespace base
