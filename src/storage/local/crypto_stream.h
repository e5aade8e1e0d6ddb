// The layout of a save file: the payload, XORed with a short repeating key, then the CRC-32 of the plain payload in
// four little-endian bytes. It keeps casual eyes out and detects damage; it is not encryption.
//
// A stream goes one way, from start to end. Dispose writes the trailer, or checks it: reads never report damage.
#pragma once

#include <concepts>
#include <stdexcept>

#include "storage/local/crc32.h"
#include "storage/local/stream.h"

namespace storage {

/// The payload was not read to its end, or does not match its checksum.
class IntegrityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CryptoStream final : public Stream {
public:
    enum class AccessMode { Write, Read };

    /// Unless `leaveOpen`, disposing this stream disposes the base stream. An empty key throws std::invalid_argument.
    CryptoStream(Stream& baseStream, base::Bytes key, AccessMode accessMode, bool leaveOpen = false);
    /// The key is the number's bytes, least significant first.
    CryptoStream(Stream& baseStream, std::integral auto key, AccessMode accessMode, bool leaveOpen = false)
        : CryptoStream(baseStream, LittleEndian(static_cast<std::uint64_t>(key), sizeof key), accessMode, leaveOpen) {}

    bool CanRead() const override { return _baseStream.CanRead() && _accessMode == AccessMode::Read; }
    bool CanWrite() const override { return _baseStream.CanWrite() && _accessMode == AccessMode::Write; }
    bool CanSeek() const override { return false; }
    std::size_t Length() const override { return _baseStream.Length(); }
    std::size_t Position() const override { return _baseStream.Position(); }
    void Seek(std::size_t position) override;
    void SetLength(std::size_t length) override;

    /// Never hands out the trailer.
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(base::ByteView buffer) override;
    void Flush() override { _baseStream.Flush(); }
    void Dispose() override;

private:
    static base::Bytes LittleEndian(std::uint64_t number, std::size_t size);

    void ApplyKey(std::span<std::uint8_t> bytes, std::size_t position) const;
    void VerifyTrailer();
    void ReleaseBaseStream();

    Stream& _baseStream;
    base::Bytes _key;
    bool _leaveOpen;
    Crc32 _crc32;
    AccessMode _accessMode;
    bool _disposed = false;
    std::size_t _processedBytes = 0;
};

}  // namespace storage
