// The parts of Json that need a library: reading JSON text, and MessagePack in both directions.
#include <msgpack/pack.hpp>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/json.h"
#include "base/strings.h"

namespace base {
namespace {

/// Builds a Json from the events of the library's parser, which reads both JSON and MessagePack.
/// It never reserves by a count from the input, so memory grows only with bytes that are really there.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    // Moves the root out, so it is meant to be called once, after the parser has finished.
    Json TakeResult() { return std::move(_result); }

    // Like the other events, this returns true to let the parser go on; a refusal leaves as an
    // exception instead.
    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(number_integer_t number) override { return Add(number); }
    // Json holds signed 64-bit integers only. 9223372036854775807 still fits and stays exact,
    // while 9223372036854775808 becomes a double; without the check, Json's own cast would make it
    // negative.
    bool number_unsigned(number_unsigned_t number) override {
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t& bytes) override { return Add(Bytes(std::move(bytes))); }
    bool start_object(std::size_t) override { return Open(Json::Object{}); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_array() override { return Close(); }

    // The name arrives before its value, so the member is appended with a null that the next Add
    // or Close fills in. Names are not compared, so a repeated one gives two members.
    bool key(std::string& name) override {
        _open.back().AsObject().emplace_back(std::move(name), nullptr);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override {
        // The library goes on to quote the input, which may hold a secret.
        const std::string_view message = error.what();
        // When the marker is absent, find gives npos and the whole message is kept.
        const std::string_view reason = message.substr(0, message.find("; last read"));
        // Drops the library's bracketed error code at the front. Without a bracket, npos + 1 wraps
        // to 0 and nothing is cut.
        throw JsonError("Malformed at byte " + std::to_string(position) + ":" +
                        std::string(reason.substr(reason.find(']') + 1)));
    }

private:
    // Puts a complete value where it belongs: it is the root when no container is open, else an
    // item or member of the innermost open one.
    bool Add(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().Add(std::move(value));
        } else {
            // Relies on key() having just appended the member whose value this is.
            _open.back().AsObject().back().second = std::move(value);
        }
        return true;
    }

    // Starts a container on the stack; it joins its parent only in Close. With 64 already open,
    // the 65th is refused.
    bool Open(Json container) {
        if (_open.size() == Json::kMaxDepth) throw JsonError("The input is nested too deeply.");
        _open.push_back(std::move(container));
        return true;
    }

    // The container must leave the stack before Add runs, because Add takes the new top as the
    // parent. In [1,[2]], closing the inner array leaves the outer one on top to receive it;
    // closing the outer one empties the stack and sets the result.
    bool Close() {
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    // The containers begun but not yet closed, outermost first.
    std::vector<Json> _open;
    Json _result;
};

/// Reads JSON text straight into a Json. The library's reader spends most of its time keeping each token's characters
/// for its messages, and the game reads megabytes of text at start-up. Comments are skipped, as the library's were, and
/// anything else that is not strict JSON is refused.
class TextReader {
public:
    // The byte-order mark is stepped over, not cut off, so that error positions still count from
    // the start of the input. The reader keeps only a view, so the text must outlive it.
    explicit TextReader(std::string_view text) : _text(text) {
        if (_text.starts_with("\xEF\xBB\xBF")) _at = 3;
    }

    Json ReadAll() {
        Json value = ReadValue(0);
        SkipSpace();
        // A zero byte after the value ends the text, as it always has: texts written from larger buffers still read.
        if (_at != _text.size() && _text[_at] != '\0') Fail("there is more after the value");
        return value;
    }

private:
    // Positions are reported from 1, so a fault at the very first character is at byte 1. Several
    // callers set _at back first, to name the start of the bad token.
    [[noreturn]] void Fail(std::string_view reason) const {
        throw JsonError("Malformed at byte " + std::to_string(_at + 1) + ": " + std::string(reason));
    }

    // Loops because spaces and comments may alternate. A slash that opens no comment is left in
    // place for the caller to refuse.
    void SkipSpace() {
        while (_at < _text.size()) {
            const char c = _text[_at];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++_at;
            } else if (c == '/' && _text.substr(_at).starts_with("//")) {
                // A line comment ends with the line, or with a zero byte.
                const std::size_t end = _text.find_first_of(std::string_view("\n\r\0", 3), _at);
                _at = end == _text.npos ? _text.size() : end + 1;
            } else if (c == '/' && _text.substr(_at).starts_with("/*")) {
                const std::size_t end = _text.find("*/", _at + 2);
                if (end == _text.npos) Fail("a comment is not closed");
                _at = end + 2;
            } else {
                return;
            }
        }
    }

    // `depth` is the number of containers around this value. Whatever starts no other kind goes to
    // ReadNumber, which also refuses characters that begin no value.
    Json ReadValue(std::size_t depth) {
        SkipSpace();
        if (_at == _text.size()) Fail("the input ends where a value should be");
        switch (_text[_at]) {
            case '{': return ReadObject(depth);
            case '[': return ReadArray(depth);
            case '"': return ReadText();
            case 't': return ReadWord("true", true);
            case 'f': return ReadWord("false", false);
            case 'n': return ReadWord("null", nullptr);
            default: return ReadNumber();
        }
    }

    // What follows the word is not checked here: in "truex" the word is taken, and the x is then
    // refused by NextItem or ReadAll.
    Json ReadWord(std::string_view word, Json value) {
        if (!_text.substr(_at).starts_with(word)) Fail("unexpected characters");
        _at += word.size();
        return value;
    }

    // Applies the same limit as TreeBuilder: depth 63 is the 64th container and passes, depth 64
    // throws. As each level is a recursive call, this also bounds the call stack. It leaves _at on
    // the first item or the closing bracket.
    void Enter(std::size_t depth) {
        if (depth == Json::kMaxDepth) throw JsonError("The input is nested too deeply.");
        ++_at;
        SkipSpace();
    }

    bool Sees(char c) const { return _at < _text.size() && _text[_at] == c; }

    /// Steps over `c` when it comes next.
    bool Take(char c) {
        if (!Sees(c)) return false;
        ++_at;
        return true;
    }

    /// After an item: true for a comma, false for the closing bracket.
    bool NextItem(char closing) {
        SkipSpace();
        if (Take(',')) return true;
        if (Take(closing)) return false;
        Fail(closing == '}' ? "expected ',' or '}'" : "expected ',' or ']'");
    }

    // Only an empty object may close right after its opening; after a comma a quoted name is
    // required, so {"a":1,} is refused. Members are appended without looking for an earlier one of
    // that name.
    Json ReadObject(std::size_t depth) {
        Enter(depth);
        Json::Object members;
        if (Take('}')) return members;
        do {
            SkipSpace();
            if (!Sees('"')) Fail("expected a name in quotes");
            std::string name = ReadText();
            SkipSpace();
            if (!Take(':')) Fail("expected ':'");
            members.emplace_back(std::move(name), ReadValue(depth + 1));
        } while (NextItem('}'));
        return members;
    }

    // After a comma ReadValue must find a value, so the bracket in [1,] ends up in ReadNumber and
    // is refused.
    Json ReadArray(std::size_t depth) {
        Enter(depth);
        Json::Array items;
        if (Take(']')) return items;
        do {
            items.push_back(ReadValue(depth + 1));
        } while (NextItem(']'));
        return items;
    }

    // Expects _at on the first digit. The length is checked first because from_chars is told to
    // read up to begin + 4, which must not lie past the end.
    unsigned ReadHex4() {
        if (_text.size() - _at < 4) Fail("a \\u escape is cut short");
        unsigned value = 0;
        const char* begin = _text.data() + _at;
        const auto [end, error] = std::from_chars(begin, begin + 4, value, 16);
        // from_chars stops quietly at the first character that is no digit: for "12G4" it reports
        // success after two, so the end must be compared too.
        if (error != std::errc{} || end != begin + 4) Fail("a \\u escape needs four hexadecimal digits");
        _at += 4;
        return value;
    }

    // Starts on the opening quote and ends behind the closing one. Runs of plain ASCII are copied
    // in one piece; only quotes, backslashes, control characters and non-ASCII bytes leave the
    // inner loop.
    std::string ReadText() {
        ++_at;
        std::string text;
        while (true) {
            const std::size_t start = _at;
            while (_at < _text.size()) {
                const auto c = static_cast<unsigned char>(_text[_at]);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++_at;
            }
            text.append(_text.substr(start, _at - start));
            if (_at == _text.size()) Fail("a text is not closed");
            const auto c = static_cast<unsigned char>(_text[_at]);
            if (c == '"') {
                ++_at;
                return text;
            }
            if (c < 0x20) Fail("a control character must be escaped");
            if (c >= 0x80) {
                const std::size_t character = _at;
                // NextCodePoint moves _at past the character. Its replacement character marks bad
                // bytes, but the input may also spell U+FFFD properly as EF BF BD, and that must
                // be accepted.
                if (NextCodePoint(_text, _at) == kReplacementCharacter &&
                    _text.substr(character, 3) != "\xEF\xBF\xBD") {
                    _at = character;
                    Fail("invalid UTF-8");
                }
                text.append(_text.substr(character, _at - character));
                continue;
            }
            ++_at;  // the backslash
            if (_at == _text.size()) Fail("a text is not closed");
            // Steps past the escape's letter at once, so that ReadHex4 finds _at on the first
            // digit.
            switch (_text[_at++]) {
                case '"': text += '"'; break;
                case '\\': text += '\\'; break;
                case '/': text += '/'; break;
                case 'b': text += '\b'; break;
                case 'f': text += '\f'; break;
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                case 'u': {
                    char32_t codePoint = ReadHex4();
                    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF)
                        Fail("a surrogate pair starts with its second half");
                    // A first half counts only together with a second half in a directly following
                    // escape; alone it is no character and has no UTF-8 form.
                    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
                        if (!_text.substr(_at).starts_with("\\u")) Fail("a surrogate pair lacks its second half");
                        _at += 2;
                        const char32_t low = ReadHex4();
                        if (low < 0xDC00 || low > 0xDFFF) Fail("a surrogate pair lacks its second half");
                        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(text, codePoint);
                    break;
                }
                default: Fail("an unknown escape");
            }
        }
    }

    // Checks the JSON grammar by hand before converting, since from_chars would also accept forms
    // such as "007" or "1.".
    Json ReadNumber() {
        const std::size_t start = _at;
        const auto digits = [&] {
            const std::size_t first = _at;
            while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') ++_at;
            return _at - first;
        };
        Take('-');
        const std::size_t intStart = _at;
        const std::size_t intDigits = digits();
        if (intDigits == 0) Fail("unexpected characters");
        // 0 and 0.5 have a single digit before the point and pass; 012 is refused.
        if (intDigits > 1 && _text[intStart] == '0') Fail("a number cannot start with 0");
        bool isInteger = true;
        if (Take('.')) {
            if (digits() == 0) Fail("a fraction needs digits");
            isInteger = false;
        }
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (digits() == 0) Fail("an exponent needs digits");
            isInteger = false;
        }
        const char* begin = _text.data() + start;
        const char* end = _text.data() + _at;
        if (isInteger) {
            std::int64_t integer = 0;
            // An integer beyond 64 bits fails here and falls through to be read as a double, much
            // as TreeBuilder treats large unsigned numbers.
            if (const auto result = std::from_chars(begin, end, integer); result.ec == std::errc{}) return integer;
        }
        double number = 0;
        const auto [stop, error] = std::from_chars(begin, end, number);
        // A number too small for a double reads as zero, as strtod has it; one too large is refused.
        if (error == std::errc::result_out_of_range) number = std::strtod(std::string(begin, end).c_str(), nullptr);
        // Out of range alone is no refusal, because strtod has settled it by now: 1e-400 became 0,
        // while 1e400 became infinity and fails the last test.
        if ((error != std::errc{} && error != std::errc::result_out_of_range) || stop != end ||
            !std::isfinite(number)) {
            _at = start;
            Fail("a number is out of range");
        }
        return number;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

// The packer needs no more of its stream than this write. It holds a reference to the sink, which
// must therefore outlive it.
struct ByteSink {
    void write(const char* data, std::size_t size) { bytes.insert(bytes.end(), data, data + size); }

    Bytes bytes;
};

// The header announces the body's length in bytes, so both calls are given the same size.
void PackText(msgpack::packer<ByteSink>& packer, std::string_view text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    packer.pack_str(size).pack_str_body(text.data(), size);
}

// Writes a value and, by recursion, all it contains. IsInteger must be asked before IsNumber,
// which is true for integers too; the other way round, large integers would pass through a double
// and lose digits.
void Pack(msgpack::packer<ByteSink>& packer, const Json& value) {
    if (value.IsNull()) {
        packer.pack_nil();
    } else if (value.IsBool()) {
        value.AsBool() ? packer.pack_true() : packer.pack_false();
    } else if (value.IsInteger()) {
        packer.pack_int64(value.AsInt64());
    } else if (value.IsNumber()) {
        packer.pack_double(value.AsDouble());
    } else if (value.IsString()) {
        PackText(packer, value.AsString());
    } else if (value.IsBytes()) {
        // AsBytes returns a new object, so it is kept in a variable while the packer reads through
        // the view of it.
        const Bytes bytes = value.AsBytes();
        const auto size = static_cast<std::uint32_t>(bytes.size());
        packer.pack_bin(size).pack_bin_body(AsText(bytes).data(), size);
    } else if (value.IsArray()) {
        // MessagePack has no closing mark: the header's count alone tells a reader where the array
        // ends, so exactly that many items must follow. Maps work alike, with a name before each
        // value.
        packer.pack_array(static_cast<std::uint32_t>(value.Size()));
        for (const Json& item : value.AsArray()) Pack(packer, item);
    } else {
        packer.pack_map(static_cast<std::uint32_t>(value.Size()));
        for (const auto& [name, member] : value.AsObject()) {
            PackText(packer, name);
            Pack(packer, member);
        }
    }
}

// MessagePack input is not read strictly, so bytes after the first value are ignored. The parser's
// returned flag needs no check, as TreeBuilder throws on a parse error.
Json Read(std::string_view input, nlohmann::json::input_format_t format) {
    const bool isText = format == nlohmann::json::input_format_t::json;
    TreeBuilder builder;
    nlohmann::json::sax_parse(input.begin(), input.end(), &builder, format, /*strict=*/isText,
                              /*ignore_comments=*/true);
    return builder.TakeResult();
}

}  // namespace

Json Json::Parse(std::string_view text) {
    return TextReader(text).ReadAll();
}

Json Json::FromMessagePack(ByteView bytes) {
    return Read(AsText(bytes), nlohmann::json::input_format_t::msgpack);
}

Bytes Json::ToMessagePack() const {
    ByteSink sink;
    msgpack::packer<ByteSink> packer(sink);
    Pack(packer, *this);
    // The move is needed because a member of a local variable is not moved by a plain return.
    return std::move(sink.bytes);
}

}  // namespace base
