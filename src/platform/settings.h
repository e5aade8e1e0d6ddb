// What a build is configured with: content/settings.json. Each service owns one section of the file and reads it into
// a record of its own, whose defaults stand for absent keys:
//
//     const auto storage = platform::Platform::Current().Settings().Section<StorageSettings>("storage");
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/record.h"

namespace platform {

/// The section "app".
struct AppSettings {
    std::string Name;
    std::string PackageId;
    std::string Version;

    void Fields(base::FieldList& fields);
};

class Settings {
public:
    /// Throws StartupError when the file is missing or malformed.
    static Settings Load(const std::filesystem::path& file);

    explicit Settings(base::Json sections);

    const AppSettings& App() const { return _app; }

    /// A section as it is written; null when there is none.
    const base::Json& operator[](std::string_view section) const { return _sections[section]; }

    /// Throws base::JsonError when a value has the wrong type.
    template <class T>
    T Section(std::string_view name) const {
        return base::FromJson<T>(_sections.Contains(name) ? _sections[name] : base::Json::Object{});
    }

    /// Replaces one value in memory, for a command-line option or a test.
    void Override(std::string_view section, std::string_view key, base::Json value);

private:
    base::Json _sections;
    AppSettings _app;
};

}  // namespace platform
