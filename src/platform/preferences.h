// The small key-value store for options and the login identity: one owner-only JSON file. A setter hands the values to
// a thread of its own, which puts them on disk, so that no frame waits for the disk; Save waits until they are there.
// A key that holds another type than the one asked for reads as the fallback.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"

namespace platform {

class Preferences {
public:
    /// A damaged file is set aside and the store starts empty. One that cannot be read at all throws FileError.
    explicit Preferences(std::filesystem::path file);
    /// Waits until every change is on disk.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Waits until every change so far is on disk: for what must survive the process being killed a moment later, such
    /// as the login identity. Tries again after a failed write, which is logged and keeps the values in memory. True
    /// when all is on disk.
    bool Save();

private:
    class Writer;

    void Set(std::string_view key, base::Json value);
    void HandOver();
    /// Logs the failure of an earlier write, if there was one, and marks it to be tried again.
    bool TakeFailure();

    std::filesystem::path _file;
    base::Json _values = base::Json::Object{};
    bool _isRetryDue = false;
    std::unique_ptr<Writer> _writer;
};

}  // namespace platform
