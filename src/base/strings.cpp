/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and trims, splits, compares, parses and escapes
 * it. UTF-8 is decoded in NextCodePoint alone, which advances by at least one byte even on
 * malformed input, so the loops around it end. Letter case is folded for ASCII only, whatever the
 * locale, and other bytes pass through unchanged. The parsers and the decoders of hex and Base64
 * answer bad input with nullopt, while the UTF-8 functions put a replacement character in its
 * place.
 */
#include "base/strings.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace base {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
// High surrogates run from here up to kLowSurrogate, and low ones from there to kLastSurrogate.
// Each half of a pair carries ten bits.
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (LowerCase(c) >= 'a' && LowerCase(c) <= 'z');
}

std::size_t Utf16Units(char32_t codePoint) {
    return codePoint >= kFirstSupplementary ? 2 : 1;
}

// Requires exactly two digits of either case. Comparing the stop position with the end also
// refuses "0x" and "-1", and two digits cannot overflow a byte.
std::optional<std::uint8_t> ParseHexByte(std::string_view digits) {
    std::uint8_t value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 2 || std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    return value;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no leading '+', so one is removed. "+-5" is left as it is and fails,
    // where removing the sign would have made it -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number, so "12px" fails, as do empty text and a value out of range.
    // The last test refuses "inf" and "nan", which std::from_chars accepts for floating-point
    // types.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// The offset must lie inside the text. On an error only the lead byte is consumed, so the bytes
// after it are looked at afresh: E2 82 41 gives two replacement characters and then keeps the 'A'.
char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<std::uint8_t>(text[offset++]);
    if (lead < 0x80) return lead;
    // Rules out stray continuation bytes, C0 and C1, which could only begin overlong forms, and
    // leads beyond the last code point.
    if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

    const std::size_t trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (text.size() - offset < trailing) return kReplacementCharacter;
    // The mask keeps the payload of the lead: 0x1F, 0x0F or 0x07 for one, two or three trailing
    // bytes. For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
    char32_t codePoint = lead & (0x3Fu >> trailing);
    for (const char c : text.substr(offset, trailing)) {
        if ((c & 0xC0) != 0x80) return kReplacementCharacter;
        codePoint = codePoint << 6 | (c & 0x3F);
    }

    constexpr char32_t kSmallestOfLength[] = {0, 0x80, 0x800, kFirstSupplementary};
    const bool isSurrogate = codePoint >= kHighSurrogate && codePoint <= kLastSurrogate;
    // Refuses overlong forms, such as E0 80 80 for zero, as well as surrogates and values past the
    // last code point, so that each code point has one accepted spelling.
    if (codePoint < kSmallestOfLength[trailing] || codePoint > kLastCodePoint || isSurrogate) {
        return kReplacementCharacter;
    }
    offset += trailing;
    return codePoint;
}

// The reverse of NextCodePoint for code points up to kLastCodePoint: 0x20AC has two trailing
// bytes, so it becomes E0 | 0x2, then 80 | 0x02, then 80 | 0x2C, which is E2 82 AC.
void AppendUtf8(std::string& text, char32_t codePoint) {
    constexpr std::uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int trailing = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < kFirstSupplementary ? 2 : 3;
    text += static_cast<char>(kLeadMarks[trailing] | codePoint >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    for (std::size_t offset = 0; offset < text.size();) result += NextCodePoint(text, offset);
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (const char32_t codePoint : ToUtf32(text)) {
        if (codePoint < kFirstSupplementary) {
            result += static_cast<char16_t>(codePoint);
            continue;
        }
        // The remaining 20 bits are shared between the two halves: 0x1F600 leaves 0xF600, which
        // gives 0xD83D and 0xDE00.
        const char32_t bits = codePoint - kFirstSupplementary;
        result += static_cast<char16_t>(kHighSurrogate + (bits >> 10));
        result += static_cast<char16_t>(kLowSurrogate + (bits & 0x3FF));
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t codePoint : text) AppendUtf8(result, codePoint);
    return result;
}

std::string RepairUtf8(std::string_view text) {
    // Texts of megabytes pass through here at start-up, nearly always whole: what is sound is copied as it stands.
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        while (offset < text.size() && static_cast<std::uint8_t>(text[offset]) < 0x80) ++offset;
        result.append(text.substr(start, offset - start));
        if (offset == text.size()) break;

        const std::size_t character = offset;
        // A replacement character that was already in the text also takes this branch and is
        // written back unchanged.
        if (NextCodePoint(text, offset) == kReplacementCharacter) {
            AppendUtf8(result, kReplacementCharacter);
        } else {
            result.append(text.substr(character, offset - character));
        }
    }
    return result;
}

// Counts code points, not bytes. A byte that decodes to a replacement character counts as one.
std::size_t Utf8Length(std::string_view text) {
    return ToUtf32(text).size();
}

std::size_t Utf16Length(std::string_view text) {
    return ToUtf16(text).size();
}

// Cuts only between code points, so a surrogate pair is never halved: with two units, 'a' followed
// by 0x1F600 gives just "a". The result is a view into the text.
std::string_view Utf16Prefix(std::string_view text, std::size_t units) {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const std::size_t needed = Utf16Units(NextCodePoint(text, offset));
        if (needed > units) return text.substr(0, start);
        units -= needed;
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    return TrimStart(TrimEnd(text));
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
    // When all characters are trimmed the search gives npos, which substr would reject with an
    // exception; the text's size gives an empty view instead.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

// With EmptyParts::Keep, "a,,b" gives "a", "" and "b", and an empty text gives one empty part. An
// empty separator returns the text whole, as searching for it would match at the start without
// end.
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string result;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result += separator;
        result += parts[i];
    }
    return result;
}

// Matches are found before anything is put in, so a `to` that contains `from` is not replaced
// again. An empty `from` leaves the text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = LowerCase(c);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = UpperCase(c);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

// A text shorter than `start` yields a shorter piece, which compares unequal.
bool StartsWithIgnoreCase(std::string_view text, std::string_view start) {
    return EqualsIgnoreCase(text.substr(0, start.size()), start);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string UrlEscape(std::string_view text) {
    std::string result;
    for (const char& c : text) {
        if (IsLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            result += c;
        } else {
            // Works byte by byte, so a character outside ASCII gives several escapes: C3 A9
            // becomes %C3%A9.
            result += '%' + ToUpper(ToHex(AsBytes({&c, 1})));
        }
    }
    return result;
}

// A '%' without two hex digits after it stays as it is, so "100%" comes back unchanged. A '+'
// stays too, matching UrlEscape, which writes a space as %20.
std::string UrlUnescape(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto escaped = text[i] == '%' ? ParseHexByte(text.substr(i + 1, 2)) : std::nullopt;
        result += escaped ? static_cast<char>(*escaped) : text[i];
        if (escaped) i += 2;
    }
    return result;
}

// Each started group of three bytes takes four characters, padding included: 4 bytes need (4 + 2)
// / 3 * 4 = 8.
std::string ToBase64(ByteView bytes) {
    // The encoder also writes a terminating zero, for which a std::string always has room.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::string_view digits = TrimEnd(packed, "=");
    const std::size_t padding = packed.size() - digits.size();
    const auto isDigit = [](char c) { return IsLetterOrDigit(c) || c == '+' || c == '/'; };
    // Checked on the text without white space. As the digits exclude '=', padding can stand only
    // at the end, and "A===" fails for having three.
    if (packed.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, isDigit)) return std::nullopt;

    Bytes bytes(packed.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), static_cast<int>(packed.size())) < 0) return std::nullopt;
    // The decoder writes a zero byte for each '=', which is cut off here: "QQ==" decodes to three
    // bytes, of which one remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

// An odd number of digits fails, as the last piece then has only one.
std::optional<Bytes> FromHex(std::string_view text) {
    Bytes bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto byte = ParseHexByte(text.substr(i, 2));
        if (!byte) return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

}  // namespace base
