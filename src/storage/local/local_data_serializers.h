// How a value becomes the payload of a save file. A serializer sees values as base::Json, the neutral form that every
// record converts to. It holds no state, catches nothing, and leaves the caller's stream open.
#pragma once

#include "base/json.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "storage/local/stream.h"

namespace storage {

class ILocalDataSerializer {
public:
    virtual ~ILocalDataSerializer() = default;

    base::Bytes Serialize(const base::Json& obj) const;
    base::Json Deserialize(base::ByteView bytes) const;

    virtual void Serialize(Stream& stream, const base::Json& obj) const = 0;
    /// Reads the stream to its end.
    virtual base::Json Deserialize(Stream& stream) const = 0;

    // The work is done inside the call, and its errors are thrown from it.
    engine::Task<> SerializeAsync(Stream& stream, const base::Json& obj,
                                  const engine::CancellationToken& cancellationToken = {}) const;
    engine::Task<base::Json> DeserializeAsync(Stream& stream,
                                              const engine::CancellationToken& cancellationToken = {}) const;

protected:
    virtual bool HonoursCancellation() const { return true; }
};

/// Plain MessagePack, not compressed.
class LocalDataMessagePackSerializer final : public ILocalDataSerializer {
public:
    using ILocalDataSerializer::Deserialize;
    using ILocalDataSerializer::Serialize;

    void Serialize(Stream& stream, const base::Json& obj) const override;
    base::Json Deserialize(Stream& stream) const override;
};

/// Compact UTF-8 JSON. A byte-order mark is never written, and skipped on reading.
class LocalDataJsonSerializer final : public ILocalDataSerializer {
public:
    using ILocalDataSerializer::Deserialize;
    using ILocalDataSerializer::Serialize;

    void Serialize(Stream& stream, const base::Json& obj) const override;
    base::Json Deserialize(Stream& stream) const override;

private:
    bool HonoursCancellation() const override { return false; }
};

}  // namespace storage
