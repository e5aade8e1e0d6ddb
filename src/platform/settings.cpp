/*
 * Parses the settings file once, holds it as JSON, and keeps a typed copy of the app section that
 * is rebuilt after each override.
 */
#include "platform/settings.h"

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/startup_error.h"

namespace platform {
namespace {

constexpr std::string_view kAppSection = "app";

}  // namespace

void AppSettings::Fields(base::FieldList& fields) {
    fields("name", Name, base::Presence::Required);
    fields("packageId", PackageId, base::Presence::Required);
    fields("version", Version, base::Presence::Required);
}

Settings Settings::Load(const std::filesystem::path& file) {
    try {
        return Settings(base::Json::Parse(ReadTextFile(file)));
    } catch (const FileError& error) {
        throw StartupError(fmt::format("{}. Run ./play to build the game's content.", error.what()));
    } catch (const base::JsonError& error) {
        throw StartupError(fmt::format("Correct {}: {}", file.string(), error.what()));
    }
}

// _sections must stay declared before _app, because Section reads it while _app is being
// initialized.
Settings::Settings(base::Json sections) : _sections(std::move(sections)), _app(Section<AppSettings>(kAppSection)) {}

void Settings::Override(std::string_view section, std::string_view key, base::Json value) {
    // Edits a copy of the section and puts it back whole, so its other keys keep their values.
    base::Json values = _sections[section];
    values.Set(key, std::move(value));
    _sections.Set(section, std::move(values));
    _app = Section<AppSettings>(kAppSection);
}

}  // namespace platform
