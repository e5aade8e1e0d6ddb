/*
 * Keeps the values in memory and has a writer thread put the whole text on disk after a change.
 * Set and the deletes alter _values and call HandOver, which gives the writer a fresh dump.
 * Failures come back through TakeFailure, which logs them and leaves _isRetryDue for the next
 * Save. The threads share only the Writer's fields, under its mutex; _values stays with the
 * calling side.
 */
#include "platform/preferences.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "base/log.h"
#include "engine/frame_costs.h"
#include "platform/files.h"

namespace platform {

/// Writes the newest values on a thread of its own, one file at a time, and finishes what it was given before it ends.
/// The game hands over the whole text each time, so a write that is overtaken is simply skipped.
class Preferences::Writer {
public:
    explicit Writer(std::filesystem::path file) : _file(std::move(file)) {}

    void Write(std::string text) {
        const std::scoped_lock lock(_mutex);
        // Overwrites a text that was not yet picked up. If texts 2 and 3 arrive while 1 is being
        // written, 2 is never written and _writtenUpTo goes from 1 to 3.
        _pending = std::move(text);
        ++_handedOver;
        _wake.notify_one();
    }

    void AwaitWritten() {
        std::unique_lock lock(_mutex);
        _written.wait(lock, [this] { return _writtenUpTo == _handedOver; });
    }

    /// The error of the latest write that failed, once.
    std::optional<std::string> TakeFailure() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_failure, std::nullopt);
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // On a stop request the wait still returns true while a text is pending, so the last one
        // is written before the thread ends.
        while (_wake.wait(lock, stop, [this] { return _pending.has_value(); })) {
            const std::string text = *std::exchange(_pending, std::nullopt);
            const std::uint64_t handedOver = _handedOver;
            // Unlocked during the disk write, so that Write does not make a frame wait for it.
            lock.unlock();
            std::optional<std::string> failure;
            try {
                WriteTextFile(_file, text);
            } catch (const FileError& error) {
                failure = error.what();
            }
            lock.lock();
            if (failure) _failure = std::move(failure);
            // Counts a failed write as well, or AwaitWritten would wait for ever; TakeFailure
            // tells the two apart.
            _writtenUpTo = handedOver;
            _written.notify_all();
        }
    }

    const std::filesystem::path _file;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable _written;
    std::optional<std::string> _pending;
    std::uint64_t _handedOver = 0;
    std::uint64_t _writtenUpTo = 0;
    std::optional<std::string> _failure;
    // Last, so that it starts after the rest is made and is joined before the rest ends.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

Preferences::~Preferences() {
    Save();
}

Preferences::Preferences(std::filesystem::path file)
    : _file(std::move(file)), _writer(std::make_unique<Writer>(_file)) {
    if (!FileExists(_file)) return;
    if (auto stored = base::Json::TryParse(ReadTextFile(_file)); stored && stored->IsObject()) {
        _values = std::move(*stored);
    } else {
        base::LogWarning("The preferences were damaged and have been set aside as " + SetAside(_file).string());
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return _values.Contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const base::Json& value = _values[key];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const base::Json& value = _values[key];
    // A stored 3000000000 is an integer but does not fit an int, so it reads as the fallback.
    return value.IsInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const base::Json& value = _values[key];
    return value.IsNumber() ? static_cast<float>(value.AsDouble()) : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    if (_values.Remove(key)) HandOver();
}

void Preferences::DeleteAll() {
    _values = base::Json::Object{};
    HandOver();
}

bool Preferences::Save() {
    const engine::CostScope cost("preferences");
    // A failure logged earlier, or one found just now, hands the values over again before the
    // wait. If that write fails too, the last line takes its failure and marks the next retry.
    if (std::exchange(_isRetryDue, false) || TakeFailure()) HandOver();
    _writer->AwaitWritten();
    return !TakeFailure();
}

void Preferences::Set(std::string_view key, base::Json value) {
    // An unchanged value costs no write, so setting it again does not retry a failed one; Save
    // does.
    if (_values[key] == value) return;
    _values.Set(key, std::move(value));
    HandOver();
}

void Preferences::HandOver() {
    // Logs an earlier failure before that of the new write can replace it.
    TakeFailure();
    _writer->Write(_values.DumpIndented());
}

bool Preferences::TakeFailure() {
    const std::optional<std::string> failure = _writer->TakeFailure();
    if (!failure) return false;
    base::LogError("The preferences were not saved. " + *failure);
    _isRetryDue = true;
    return true;
}

}  // namespace platform
