// Positional formatting, the notation of the game's translated texts: Format("{0} of {1:00}", a, b).
//
// A placeholder is {index[,width][:pattern]}; "{{" and "}}" are literal braces. Number patterns are F2, N0, P1, D3, X2
// and pictures such as "00", "0.##", "#,##0" and "+0;-0". All of them round halves away from zero. Without a pattern a
// number takes its shortest form, an enumerator its name, and a boolean is "True" or "False".
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "base/date_time.h"
#include "base/enum.h"

namespace base {

/// A malformed placeholder, or one without an argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One argument of Format. It owns its value, so arguments can be kept and formatted again later.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(const char* text) : _value(std::string(text ? text : "")) {}
    FormatArg(char character) : _value(std::string(1, character)) {}
    FormatArg(std::same_as<bool> auto flag) : FormatArg(flag ? "True" : "False") {}
    FormatArg(float number) : _value(number) {}
    FormatArg(double number) : _value(number) {}
    FormatArg(DateTime date) : _value(date) {}
    FormatArg(TimeSpan span) : _value(span) {}

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T number) : _value(std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>{number}) {}

    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E value) : _value(static_cast<std::int64_t>(value)) {
        if constexpr (NamedEnum<E>) {
            if (std::string name{EnumName(value)}; !name.empty()) _value = std::move(name);
        }
    }

    template <class T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}

    template <class T>
        requires(!std::same_as<T, FormatArg>) && requires(const T& value) { value.ToString(); }
    FormatArg(const T& value) : _value(std::string(value.ToString())) {}

    std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::string, std::int64_t, std::uint64_t, float, double, DateTime, TimeSpan> _value;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(format, {list.begin(), list.size()});
}

/// One value as a placeholder with that pattern would show it: ToString(0.375, "P1") is "37.5 %".
std::string ToString(const FormatArg& value, std::string_view pattern = {});

}  // namespace base
