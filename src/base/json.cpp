#include "base/json.h"

#include <cmath>

#include "base/format.h"
#include "base/strings.h"

namespace base {
namespace {

class TextWriter {
public:
    explicit TextWriter(bool isIndented) : _isIndented(isIndented) {}

    std::string Text(const Json& value) {
        Write(value);
        return std::move(_text);
    }

private:
    void Write(const Json& value) {
        if (value.IsNull()) {
            _text += "null";
        } else if (value.IsBool()) {
            _text += value.AsBool() ? "true" : "false";
        } else if (value.IsInteger()) {
            _text += std::to_string(value.AsInt64());
        } else if (value.IsNumber()) {
            WriteDouble(value.AsDouble());
        } else if (value.IsString()) {
            WriteString(value.AsString());
        } else if (value.IsBytes()) {
            WriteString(ToBase64(value.AsBytes()));
        } else if (value.IsArray()) {
            WriteSequence('[', value.AsArray(), ']');
        } else {
            WriteSequence('{', value.AsObject(), '}');
        }
    }

    void Write(const Json::Member& member) {
        WriteString(member.first);
        _text += _isIndented ? ": " : ":";
        Write(member.second);
    }

    template <class Entry>
    void WriteSequence(char open, const std::vector<Entry>& entries, char close) {
        _text += open;
        ++_depth;
        for (const Entry& entry : entries) {
            if (&entry != entries.data()) _text += ',';
            BreakLine();
            Write(entry);
        }
        --_depth;
        if (!entries.empty()) BreakLine();
        _text += close;
    }

    void WriteDouble(double number) {
        const std::string digits = ToString(number);
        // JSON has no infinity or NaN; as texts they at least read back into a record.
        if (!std::isfinite(number)) return WriteString(digits);
        _text += digits;
        if (digits.find_first_of(".E") == std::string::npos) _text += ".0";
    }

    void WriteString(std::string_view text) {
        constexpr std::u32string_view kEscaped = U"\"\\\b\f\n\r\t";
        constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
        _text += '"';
        for (std::size_t offset = 0; offset < text.size();) {
            const char32_t codePoint = NextCodePoint(text, offset);
            if (const std::size_t escape = kEscaped.find(codePoint); escape != std::u32string_view::npos) {
                _text += '\\';
                _text += kEscapeLetters[escape];
            } else if (codePoint < U' ') {
                _text += Format("\\u{0:x4}", static_cast<int>(codePoint));
            } else {
                AppendUtf8(_text, codePoint);
            }
        }
        _text += '"';
    }

    void BreakLine() {
        if (_isIndented) _text.append("\n").append(2 * _depth, ' ');
    }

    std::string _text;
    std::size_t _depth = 0;
    bool _isIndented;
};

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(double number) : _value(number) {}
Json::Json(float number) : _value(ParseDouble(base::ToString(number)).value_or(number)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(Bytes bytes) : _value(std::move(bytes)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    return TextWriter(false).Text(*this);
}

std::string Json::DumpIndented() const {
    return TextWriter(true).Text(*this);
}

template <class T>
const T& Json::Get(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    // The value itself stays out of the message: it may be a secret.
    constexpr std::string_view kKindNames[] = {"null",   "a boolean", "an integer", "a number",
                                               "a text", "bytes",     "an array",   "an object"};
    throw JsonError(Format("Expected {0} but found {1}.", expected, kKindNames[_value.index()]));
}

bool Json::AsBool() const {
    return Get<bool>("a boolean");
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) throw JsonError(Format("{0} does not fit in 32 bits.", number));
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    constexpr double kInt64Limit = 0x1p63;
    const double* number = std::get_if<double>(&_value);
    if (number && *number == std::trunc(*number) && std::abs(*number) < kInt64Limit) {
        return static_cast<std::int64_t>(*number);
    }
    return Get<std::int64_t>("an integer");
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : Get<double>("a number");
}

const std::string& Json::AsString() const {
    return Get<std::string>("a text");
}

Bytes Json::AsBytes() const {
    if (auto decoded = IsString() ? FromBase64(AsString()) : std::nullopt) return std::move(*decoded);
    return Get<Bytes>("Base64");
}

const Json::Array& Json::AsArray() const {
    return Get<Array>("an array");
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const {
    return Get<Object>("an object");
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    const Object& members = AsObject();
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->first == name) return &member->second;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    static const Json kNull;
    const Json* member = Find(name);
    return member ? *member : kNull;
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) _value = Object{};
    if (const Json* member = Find(name)) return const_cast<Json&>(*member) = std::move(value);
    return AsObject().emplace_back(name, std::move(value)).second;
}

bool Json::Remove(std::string_view name) {
    return IsObject() && std::erase_if(AsObject(), [name](const Member& member) { return member.first == name; }) > 0;
}

Json& Json::Add(Json item) {
    if (IsNull()) _value = Array{};
    return AsArray().emplace_back(std::move(item));
}

std::size_t Json::Size() const {
    return IsArray() ? AsArray().size() : IsObject() ? AsObject().size() : 0;
}

std::string Json::ToString() const {
    if (IsNull()) return {};
    if (IsBytes()) return ToBase64(AsBytes());
    return IsString() ? AsString() : Dump();
}

bool Json::operator==(const Json& other) const {
    return _value == other._value;
}

}  // namespace base
