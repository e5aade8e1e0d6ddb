#include "base/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "base/strings.h"

namespace base {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;
constexpr int kMaxPrecision = 99;
constexpr int kMaxWidth = 1'000;
constexpr int kDoubleDigits = std::numeric_limits<double>::digits10;

/// A number as decimal digits, 0.digits x 10^point, so that it rounds as it reads and not as it is stored.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    int point = 0;

    int Length() const { return static_cast<int>(digits.size()); }
    bool IsZero() const { return digits.find_first_not_of('0') == kNotFound; }
    char DigitAt(int index) const { return index >= 0 && index < Length() ? digits[index] : '0'; }

    void RoundTo(int decimals) {
        const int kept = point + decimals;
        if (kept >= Length()) return;
        const bool roundsUp = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (!roundsUp) return;
        while (digits.ends_with('9')) digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    std::string WholeDigits(int atLeast) const {
        std::string text;
        for (int i = point - std::max(IsZero() ? 0 : point, atLeast); i < point; ++i) text += DigitAt(i);
        return text;
    }

    std::string FractionDigits(int atLeast) const {
        std::string text;
        for (int i = point; i < std::max(Length(), point + atLeast); ++i) text += DigitAt(i);
        while (std::ssize(text) > atLeast && text.back() == '0') text.pop_back();
        return text;
    }

    const char* Sign() const { return isNegative && !IsZero() ? "-" : ""; }
};

/// Takes apart "-123" or "-1.23e+02".
Decimal ParseDecimal(std::string_view text) {
    Decimal number{.isNegative = text.starts_with('-'), .digits = {}};
    text = TrimStart(text, "-");
    const std::size_t exponent = text.find('e');
    number.digits = Replace(text.substr(0, exponent), ".", "");
    number.point = exponent == kNotFound ? number.Length() : *ParseInt(text.substr(exponent + 1)) + 1;
    return number;
}

Decimal ScientificDigits(std::floating_point auto value, auto... precision) {
    char text[32];
    const auto written = std::to_chars(text, std::end(text), value, std::chars_format::scientific, precision...);
    return ParseDecimal({text, written.ptr});
}

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
};

/// Rounds the number and writes it without its sign.
std::string LayOut(Decimal& number, const Layout& layout) {
    number.RoundTo(layout.maxDecimals);
    std::string text = number.WholeDigits(layout.minWhole);
    if (layout.isGrouped) {
        for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, ",");
    }
    const std::string fraction = number.FractionDigits(layout.minDecimals);
    return fraction.empty() ? text : text + '.' + fraction;
}

std::string LayOutSigned(Decimal number, const Layout& layout) {
    const std::string text = LayOut(number, layout);
    return number.Sign() + text;
}

std::string ShortestForm(std::floating_point auto value) {
    constexpr int kLeadingZerosShown = 3;
    Decimal number = ScientificDigits(value);
    const Layout everyDigit{.maxDecimals = kMaxPrecision};
    if (number.point >= -kLeadingZerosShown && number.point <= kDoubleDigits) return LayOutSigned(number, everyDigit);
    const int exponent = std::exchange(number.point, 1) - 1;
    return fmt::format("{}E{:+03}", LayOutSigned(number, everyDigit), exponent);
}

std::string PictureLiteral(std::string_view text) {
    std::string literal(text);
    std::erase_if(literal, [](char c) { return c == '\\' || c == '\''; });
    return literal;
}

/// One section of a picture: literal text, a run of "0#,.", literal text. Rounds the number; writes no sign.
std::string ApplySection(Decimal& number, std::string_view section) {
    const std::size_t firstDigit = section.find_first_of("0#");
    if (firstDigit == kNotFound) return PictureLiteral(section);
    const std::size_t start = firstDigit > 0 && section[firstDigit - 1] == '.' ? firstDigit - 1 : firstDigit;
    const std::size_t end = section.find_last_of("0#") + 1;
    const std::string_view body = section.substr(start, end - start);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = TrimStart(body.substr(whole.size()), ".");

    if (Contains(section, "%") && !Contains(section, "\\%") && !Contains(section, "'%")) number.point += 2;
    const Layout layout{.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
                        .minDecimals = static_cast<int>(TrimEnd(fraction, "#").size()),
                        .maxDecimals = static_cast<int>(fraction.size()),
                        .isGrouped = Contains(whole, ",")};
    return PictureLiteral(section.substr(0, start)) + LayOut(number, layout) + PictureLiteral(section.substr(end));
}

/// A picture has up to three sections: "positive;negative;zero".
std::string ApplyPicture(const Decimal& number, std::string_view picture) {
    const auto sections = Split(picture, ';');
    const bool ownsSign = number.isNegative && sections.size() > 1;
    Decimal rounded = number;
    const std::string text = ApplySection(rounded, sections[ownsSign ? 1 : 0]);
    if (rounded.IsZero()) return ApplySection(rounded, sections[sections.size() > 2 ? 2 : 0]);
    return ownsSign ? text : rounded.Sign() + text;
}

/// The number after the letter of a standard pattern; none when the pattern is a picture.
std::optional<int> Precision(std::string_view pattern, int byDefault) {
    const std::string_view digits = pattern.substr(1);
    if (digits.size() > 2 || !TrimStart(digits, "0123456789").empty()) return std::nullopt;
    return ParseInt(digits).value_or(byDefault);
}

std::string ApplyPattern(Decimal number, std::string_view pattern) {
    const char letter = ToUpper(pattern).front();
    const auto precision = Precision(pattern, letter == 'D' ? 1 : 2);
    if (!precision) return ApplyPicture(number, pattern);

    const Layout fixed{.minDecimals = *precision, .maxDecimals = *precision, .isGrouped = letter != 'F'};
    switch (letter) {
        case 'D': return LayOutSigned(number, {.minWhole = std::max(*precision, 1)});
        case 'F':
        case 'N': return LayOutSigned(number, fixed);
        case 'P': number.point += 2; return LayOutSigned(number, fixed) + " %";
        default: return ApplyPicture(number, pattern);
    }
}

bool IsGeneral(std::string_view pattern) {
    return pattern.empty() || pattern == "G" || pattern == "R";
}

std::string Show(const std::string& text, std::string_view) {
    return text;
}

std::string Show(DateTime date, std::string_view pattern) {
    return date.ToString(pattern);
}

std::string Show(TimeSpan span, std::string_view pattern) {
    return span.ToString(pattern);
}

std::string Show(std::integral auto value, std::string_view pattern) {
    if (IsGeneral(pattern)) return std::to_string(value);
    if (const auto width = Precision(pattern, 1); width && StartsWithIgnoreCase(pattern, "x")) {
        const std::string hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), std::max(*width, 1));
        return pattern.front() == 'X' ? ToUpper(hex) : hex;
    }
    return ApplyPattern(ParseDecimal(std::to_string(value)), pattern);
}

template <std::floating_point Number>
std::string Show(Number value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (IsGeneral(pattern)) return ShortestForm(value);
    // 0.285 x 100 is stored as 28.499999999999996; cut to the digits a double is good for, it is the half it should be.
    Decimal number = ScientificDigits(value);
    if (number.point <= kDoubleDigits) number.RoundTo(kDoubleDigits - number.point);
    return ApplyPattern(std::move(number), pattern);
}

/// `placeholder` is what stands between the braces.
std::string Substitute(std::string_view placeholder, std::span<const FormatArg> args) {
    const std::size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    const std::size_t comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == kNotFound ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || !width || *width < -kMaxWidth || *width > kMaxWidth) {
        throw FormatError(fmt::format("{{{}}} is not a placeholder.", placeholder));
    }
    if (*index < 0 || *index >= std::ssize(args)) {
        throw FormatError(fmt::format("{{{}}} has no argument: there are {}.", placeholder, args.size()));
    }

    std::string text = args[*index].ToString(colon == kNotFound ? "" : placeholder.substr(colon + 1));
    if (*width == 0) return text;
    const std::string padding(std::max(std::abs(*width) - static_cast<int>(Utf8Length(text)), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
    return std::visit([pattern](const auto& value) { return Show(value, pattern); }, _value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string text;
    while (true) {
        const std::size_t brace = format.find_first_of("{}");
        text += format.substr(0, brace);
        if (brace == kNotFound) return text;
        format.remove_prefix(brace);

        if (format.starts_with("{{") || format.starts_with("}}")) {
            text += format.front();
            format.remove_prefix(2);
            continue;
        }
        const std::size_t close = format.find('}');
        if (close == 0 || close == kNotFound) throw FormatError("A brace in the format has no partner.");
        text += Substitute(format.substr(1, close - 1), args);
        format.remove_prefix(close + 1);
    }
}

std::string ToString(const FormatArg& value, std::string_view pattern) {
    return value.ToString(pattern);
}

}  // namespace base
