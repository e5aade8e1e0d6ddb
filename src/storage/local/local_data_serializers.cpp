#include "storage/local/local_data_serializers.h"

#include "base/strings.h"

namespace storage {

base::Bytes ILocalDataSerializer::Serialize(const base::Json& obj) const {
    MemoryStream stream;
    Serialize(stream, obj);
    return stream.Content();
}

base::Json ILocalDataSerializer::Deserialize(base::ByteView bytes) const {
    MemoryStream stream({bytes.begin(), bytes.end()});
    return Deserialize(stream);
}

engine::Task<> ILocalDataSerializer::SerializeAsync(Stream& stream, const base::Json& obj,
                                                    const engine::CancellationToken& cancellationToken) const {
    if (HonoursCancellation()) cancellationToken.ThrowIfCancelled();
    Serialize(stream, obj);
    return {};
}

engine::Task<base::Json> ILocalDataSerializer::DeserializeAsync(
    Stream& stream, const engine::CancellationToken& cancellationToken) const {
    if (HonoursCancellation()) cancellationToken.ThrowIfCancelled();
    return engine::CompletedTask(Deserialize(stream));
}

void LocalDataMessagePackSerializer::Serialize(Stream& stream, const base::Json& obj) const {
    stream.Write(obj.ToMessagePack());
}

base::Json LocalDataMessagePackSerializer::Deserialize(Stream& stream) const {
    return base::Json::FromMessagePack(stream.ReadToEnd());
}

void LocalDataJsonSerializer::Serialize(Stream& stream, const base::Json& obj) const {
    stream.Write(base::AsBytes(obj.Dump()));
}

base::Json LocalDataJsonSerializer::Deserialize(Stream& stream) const {
    const std::string text = base::RepairUtf8(base::AsText(stream.ReadToEnd()));
    return base::IsBlank(text) ? base::Json() : base::Json::Parse(text);
}

}  // namespace storage
