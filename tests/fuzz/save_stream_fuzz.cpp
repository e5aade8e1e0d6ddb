// The save stream accepts exactly the files that it would have written, and both serializers survive any payload.
#include <cstdlib>

#include "storage/local/crypto_stream.h"
#include "storage/local/local_data.h"

namespace {

using namespace storage;

const std::uint64_t kKey = LocalData::GetFileKey("save.dat");

base::Bytes FileOf(base::ByteView payload) {
    MemoryStream file;
    CryptoStream writer(file, kKey, CryptoStream::AccessMode::Write);
    writer.Write(payload);
    writer.Dispose();
    return file.Content();
}

bool PassesTheCheck(CryptoStream& reader) {
    try {
        reader.Dispose();
        return true;
    } catch (const IntegrityError&) {
        return false;
    }
}

/// What a serializer has read, it must be able to write and read again.
void Decode(const ILocalDataSerializer& serializer, base::ByteView payload) {
    base::Json value;
    try {
        value = serializer.Deserialize(payload);
    } catch (const base::JsonError&) {
        return;
    }
    serializer.Deserialize(serializer.Serialize(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryStream file({data, data + size});
    CryptoStream reader(file, kKey, CryptoStream::AccessMode::Read);
    const base::Bytes payload = reader.ReadToEnd();
    if (PassesTheCheck(reader) != (FileOf(payload) == file.Content())) std::abort();

    Decode(LocalDataMessagePackSerializer(), payload);
    Decode(LocalDataJsonSerializer(), payload);
    return 0;
}
