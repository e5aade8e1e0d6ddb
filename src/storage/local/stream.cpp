#include "storage/local/stream.h"

#include <algorithm>
#include <array>

namespace storage {

base::Bytes Stream::ReadToEnd() {
    base::Bytes content;
    std::array<std::uint8_t, 4'096> chunk;
    while (const std::size_t count = Read(chunk)) content.insert(content.end(), chunk.data(), chunk.data() + count);
    return content;
}

void MemoryStream::Seek(std::size_t position) {
    _position = std::min(position, _content.size());
}

void MemoryStream::SetLength(std::size_t length) {
    _content.resize(length);
    Seek(_position);
}

std::size_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
    const std::size_t count = std::min(buffer.size(), _content.size() - _position);
    std::copy_n(_content.data() + _position, count, buffer.data());
    _position += count;
    return count;
}

void MemoryStream::Write(base::ByteView buffer) {
    _content.resize(std::max(_content.size(), _position + buffer.size()));
    std::ranges::copy(buffer, _content.data() + _position);
    _position += buffer.size();
}

}  // namespace storage
