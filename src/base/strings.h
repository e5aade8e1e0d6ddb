// Everyday work on UTF-8 texts. Nothing here depends on the locale; letter case covers ASCII only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace base {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes the character at `offset` and steps over it. A malformed byte reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& text, char32_t codePoint);
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
/// The text with every malformed byte replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);
/// The length in code points.
std::size_t Utf8Length(std::string_view text);
/// The length in UTF-16 units, which is how the server counts.
std::size_t Utf16Length(std::string_view text);
/// The longest start of the text that fits in `units` UTF-16 units without cutting a character.
std::string_view Utf16Prefix(std::string_view text, std::size_t units);

std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text, std::string_view characters = " \t\r\n\v\f");
std::string_view TrimEnd(std::string_view text, std::string_view characters = " \t\r\n\v\f");
/// True for a text that is empty or all white space.
bool IsBlank(std::string_view text);

enum class EmptyParts { Keep, Drop };
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view start);

// The whole text must be the value; white space around it and a leading '+' are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// Percent-encodes, in upper-case hex, every byte outside RFC 3986's unreserved set.
std::string UrlEscape(std::string_view text);
/// Undoes UrlEscape. A '%' without two hex digits stays as it is.
std::string UrlUnescape(std::string_view text);

std::string ToBase64(ByteView bytes);
/// White space is skipped; anything else that is not padded Base64 gives none.
std::optional<Bytes> FromBase64(std::string_view text);
/// Lower-case, two digits a byte.
std::string ToHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);

}  // namespace base
