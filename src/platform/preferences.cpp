#include "platform/preferences.h"

#include <utility>

#include "base/log.h"
#include "platform/files.h"

namespace platform {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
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
    _hasUnsavedChanges |= _values.Remove(key);
    Save();
}

void Preferences::DeleteAll() {
    _values = base::Json::Object{};
    _hasUnsavedChanges = true;
    Save();
}

bool Preferences::Save() {
    if (!_hasUnsavedChanges) return true;
    try {
        WriteTextFile(_file, _values.DumpIndented());
        _hasUnsavedChanges = false;
    } catch (const FileError& error) {
        base::LogError(std::string("The preferences were not saved. ") + error.what());
    }
    return !_hasUnsavedChanges;
}

void Preferences::Set(std::string_view key, base::Json value) {
    _hasUnsavedChanges |= _values[key] != value;
    _values.Set(key, std::move(value));
    Save();
}

}  // namespace platform
