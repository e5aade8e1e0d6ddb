#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "base/math.h"
#include "base/type_name.h"

namespace engine {

/// A fault in a template. Its text gives the file, the line and the name.
class TemplateError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The words of a list that is separated by spaces or commas.
std::vector<std::string_view> SplitWords(std::string_view text);

// How attribute texts become values. Overload it beside a type of your own to make that type bindable.
bool ParseAttribute(std::string_view text, bool& value);
bool ParseAttribute(std::string_view text, int& value);
bool ParseAttribute(std::string_view text, int64_t& value);
bool ParseAttribute(std::string_view text, float& value);
bool ParseAttribute(std::string_view text, double& value);
bool ParseAttribute(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool ParseAttribute(std::string_view text, base::Vec2& value);
bool ParseAttribute(std::string_view text, base::Color& value);

template <base::NamedEnum E>
bool ParseAttribute(std::string_view text, E& value) {
    const std::optional<E> parsed = base::ParseEnum<E>(text, base::EnumCase::Ignore);
    value = parsed.value_or(value);
    return parsed.has_value();
}

template <class T>
bool ParseAttribute(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : SplitWords(text)) {
        if (!ParseAttribute(word, values.emplace_back())) return false;
    }
    return true;
}

template <class T>
bool ParseAttribute(std::string_view text, std::optional<T>& value) {
    return ParseAttribute(text, value.emplace());
}

/// One XML element of a template, with its includes, macros and styles already worked in. Elements live as long as the
/// engine, so what a component derives from one can be cached by its address.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
        /// An attribute that nothing reads is a mistake in the template.
        mutable bool isRead = false;
    };

    /// Null when absent.
    const std::string* Find(std::string_view name) const;

    /// Leaves `value` alone when the attribute is absent, and throws TemplateError when it does not parse.
    template <class T>
    bool Read(std::string_view name, T& value) const {
        const std::string* found = Find(name);
        if (found && !ParseAttribute(std::string_view(*found), value)) FailToParse(name, base::TypeName<T>());
        return found != nullptr;
    }

    template <class T>
    T Get(std::string_view name, T fallback) const {
        Read(name, fallback);
        return fallback;
    }

    template <class T>
    T Require(std::string_view name) const {
        T value{};
        if (!Read(name, value)) FailAsMissing(name);
        return value;
    }

    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view reason) const;
    [[noreturn]] void FailToParse(std::string_view name, std::string_view typeName) const;
    [[noreturn]] void FailAsMissing(std::string_view name) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// The text between the tags, if any.
    std::string text;
    std::string_view file;
    int line = 0;
};

}  // namespace engine
