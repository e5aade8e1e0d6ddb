// The small key-value store for options and the login identity: one owner-only JSON file, on disk before a setter
// returns. A key that holds another type than the one asked for reads as the fallback.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/json.h"

namespace platform {

class Preferences {
public:
    /// A damaged file is set aside and the store starts empty. One that cannot be read at all throws FileError.
    explicit Preferences(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Tries again after a failed write, which is logged and keeps the values in memory. True when all is on disk.
    bool Save();

private:
    void Set(std::string_view key, base::Json value);

    std::filesystem::path _file;
    base::Json _values = base::Json::Object{};
    bool _hasUnsavedChanges = false;
};

}  // namespace platform
