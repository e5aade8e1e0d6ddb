#include "storage/local/crypto_stream.h"

#include <algorithm>

namespace storage {
namespace {

constexpr std::size_t kTrailerSize = 4;
constexpr const char* kSequentialOnly = "이 스트림은 시퀀셜 접근만 지원합니다.";

}  // namespace

CryptoStream::CryptoStream(Stream& baseStream, base::Bytes key, AccessMode accessMode, bool leaveOpen)
    : _baseStream(baseStream), _key(std::move(key)), _leaveOpen(leaveOpen), _accessMode(accessMode) {
    if (_key.empty()) throw std::invalid_argument("키는 비어 있을 수 없습니다.");
}

void CryptoStream::Seek(std::size_t) {
    throw std::logic_error(kSequentialOnly);
}

void CryptoStream::SetLength(std::size_t) {
    throw std::logic_error(kSequentialOnly);
}

std::size_t CryptoStream::Read(std::span<std::uint8_t> buffer) {
    const std::size_t position = Position();
    if (position + kTrailerSize >= Length()) return 0;
    const std::size_t payloadLeft = Length() - kTrailerSize - position;

    const auto plain = buffer.first(_baseStream.Read(buffer.first(std::min(buffer.size(), payloadLeft))));
    ApplyKey(plain, position);
    _crc32.Update(plain);
    _processedBytes += plain.size();
    return plain.size();
}

void CryptoStream::Write(base::ByteView buffer) {
    _crc32.Update(buffer);
    base::Bytes scrambled(buffer.begin(), buffer.end());
    ApplyKey(scrambled, Position());
    _baseStream.Write(scrambled);
    _processedBytes += buffer.size();
}

void CryptoStream::Dispose() {
    if (_disposed) return;
    try {
        if (_accessMode == AccessMode::Read) {
            VerifyTrailer();
        } else {
            _baseStream.Write(LittleEndian(_crc32.Value(), kTrailerSize));
        }
    } catch (...) {
        ReleaseBaseStream();
        throw;
    }
    ReleaseBaseStream();
    _disposed = true;
}

base::Bytes CryptoStream::LittleEndian(std::uint64_t number, std::size_t size) {
    base::Bytes bytes;
    for (; bytes.size() < size; number >>= 8) bytes.push_back(number & 0xFF);
    return bytes;
}

void CryptoStream::ApplyKey(std::span<std::uint8_t> bytes, std::size_t position) const {
    for (std::uint8_t& byte : bytes) byte ^= _key[position++ % _key.size()];
}

void CryptoStream::VerifyTrailer() {
    if (Length() != _processedBytes + kTrailerSize) {
        throw IntegrityError("스트림이 완전히 읽히지 않아 CRC 검증을 수행할 수 없습니다.");
    }
    base::Bytes trailer(kTrailerSize);
    _baseStream.Seek(Length() - kTrailerSize);
    if (_baseStream.Read(trailer) != kTrailerSize) throw IntegrityError("스트림에서 CRC 값을 읽을 수 없습니다.");
    if (trailer != LittleEndian(_crc32.Value(), kTrailerSize)) throw IntegrityError("데이터가 손상되었습니다.");
}

void CryptoStream::ReleaseBaseStream() {
    if (!_leaveOpen) _baseStream.Dispose();
}

}  // namespace storage
