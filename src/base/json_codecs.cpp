// The parts of Json that need a library: reading JSON text, and MessagePack in both directions.
#include <msgpack/pack.hpp>
#include <nlohmann/json.hpp>

#include "base/json.h"

namespace base {
namespace {

/// Builds a Json from the events of the library's parser, which reads both JSON and MessagePack.
/// It never reserves by a count from the input, so memory grows only with bytes that are really there.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(number_integer_t number) override { return Add(number); }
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

    bool key(std::string& name) override {
        _open.back().AsObject().emplace_back(std::move(name), nullptr);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override {
        // The library goes on to quote the input, which may hold a secret.
        const std::string_view message = error.what();
        const std::string_view reason = message.substr(0, message.find("; last read"));
        throw JsonError("Malformed at byte " + std::to_string(position) + ":" +
                        std::string(reason.substr(reason.find(']') + 1)));
    }

private:
    bool Add(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().Add(std::move(value));
        } else {
            _open.back().AsObject().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        if (_open.size() == Json::kMaxDepth) throw JsonError("The input is nested too deeply.");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Json> _open;
    Json _result;
};

struct ByteSink {
    void write(const char* data, std::size_t size) { bytes.insert(bytes.end(), data, data + size); }

    Bytes bytes;
};

void PackText(msgpack::packer<ByteSink>& packer, std::string_view text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    packer.pack_str(size).pack_str_body(text.data(), size);
}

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
        const Bytes bytes = value.AsBytes();
        const auto size = static_cast<std::uint32_t>(bytes.size());
        packer.pack_bin(size).pack_bin_body(AsText(bytes).data(), size);
    } else if (value.IsArray()) {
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

Json Read(std::string_view input, nlohmann::json::input_format_t format) {
    const bool isText = format == nlohmann::json::input_format_t::json;
    TreeBuilder builder;
    nlohmann::json::sax_parse(input.begin(), input.end(), &builder, format, /*strict=*/isText,
                              /*ignore_comments=*/true);
    return builder.TakeResult();
}

}  // namespace

Json Json::Parse(std::string_view text) {
    return Read(text, nlohmann::json::input_format_t::json);
}

Json Json::FromMessagePack(ByteView bytes) {
    return Read(AsText(bytes), nlohmann::json::input_format_t::msgpack);
}

Bytes Json::ToMessagePack() const {
    ByteSink sink;
    msgpack::packer<ByteSink> packer(sink);
    Pack(packer, *this);
    return std::move(sink.bytes);
}

}  // namespace base
