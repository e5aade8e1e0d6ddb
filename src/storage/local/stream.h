// A sequence of bytes with a position, between a serializer and a save file.
#pragma once

#include <cstddef>
#include <span>

#include "base/bytes.h"

namespace storage {

class Stream {
public:
    virtual ~Stream() = default;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;
    virtual std::size_t Length() const = 0;
    virtual std::size_t Position() const = 0;
    virtual void Seek(std::size_t position) = 0;
    virtual void SetLength(std::size_t length) = 0;

    /// The number of bytes read, which is 0 only at the end.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    virtual void Write(base::ByteView buffer) = 0;
    virtual void Flush() {}
    /// Ends the stream. This can fail, so it is a call of its own and not the destructor.
    virtual void Dispose() {}

    base::Bytes ReadToEnd();
};

class MemoryStream final : public Stream {
public:
    explicit MemoryStream(base::Bytes content = {}) : _content(std::move(content)) {}

    const base::Bytes& Content() const { return _content; }

    bool CanRead() const override { return _isOpen; }
    bool CanWrite() const override { return _isOpen; }
    bool CanSeek() const override { return _isOpen; }
    std::size_t Length() const override { return _content.size(); }
    std::size_t Position() const override { return _position; }
    /// Stops at the end.
    void Seek(std::size_t position) override;
    void SetLength(std::size_t length) override;
    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(base::ByteView buffer) override;
    void Dispose() override { _isOpen = false; }

private:
    base::Bytes _content;
    std::size_t _position = 0;
    bool _isOpen = true;
};

}  // namespace storage
