/*
 * Gathers the state of the machine at startup, offers it through Current, and tears it down in a
 * fixed order. Living platforms are listed in livePlatforms, and the last one is current.
 * Construction loads the settings, then the preferences and the device id from the data folder.
 * Destruction ends the services first, while the preferences can still take their changes, and
 * saves those afterwards.
 */
#include "platform/platform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "base/crypto.h"
#include "base/log.h"
#include "base/strings.h"

namespace platform {
namespace {

constexpr std::string_view kSettingsFile = "settings.json";
constexpr std::string_view kPreferencesFile = "preferences.json";
constexpr std::string_view kDeviceIdFile = "device_id";
constexpr std::size_t kDeviceIdBytes = 16;

std::vector<Platform*> livePlatforms;

// Gives the same id at each start as long as the file holds 32 hex digits, two for each of the 16
// bytes. Anything else is set aside before a new id takes its place.
std::string LoadOrCreateDeviceId(const std::filesystem::path& file) {
    if (FileExists(file)) {
        const std::string id(base::Trim(ReadTextFile(file)));
        if (id.size() == 2 * kDeviceIdBytes && base::FromHex(id)) return id;
        base::LogWarning("The device id was damaged and has been set aside as " + SetAside(file).string());
    }
    const std::string id = base::ToHex(base::SecureRandomBytes(kDeviceIdBytes));
    WriteTextFile(file, id + '\n');
    return id;
}

/// Links can come from the server, and the desktop would just as readily open a local file or a program.
bool IsWebOrMailLink(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) { return base::StartsWithIgnoreCase(url, scheme); };
    const auto isControl = [](unsigned char c) { return c < ' '; };
    return (hasScheme("https://") || hasScheme("http://") || hasScheme("mailto:")) &&
           std::ranges::none_of(url, isControl);
}

// True means only that the opener was started, not that it showed the link. The url is taken by
// value because the argument list needs writable characters.
bool HandToDesktop(std::string url) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

// Members are made in the order of their declaration, so the data folder is there before the
// preferences and the device id ask for its path. The try covers these initializers too and turns
// their FileError into a StartupError.
Platform::Platform(PlatformOptions options) try
    : _contentPath(std::move(options.contentFolder)),
      _settings(platform::Settings::Load(_contentPath / kSettingsFile)),
      _dataFolder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder),
      _preferences(DataPath() / kPreferencesFile),
      _deviceId(options.deviceId ? *options.deviceId : LoadOrCreateDeviceId(DataPath() / kDeviceIdFile)),
      _language(options.language.value_or(DetectSystemLanguage())),
      _isHeadless(options.isHeadless) {
    livePlatforms.push_back(this);
} catch (const FileError& error) {
    throw StartupError(std::string(error.what()) + ". Check the data folder, or choose another with --data-dir.");
}

Platform::~Platform() {
    while (!_services.empty()) {
        // Taken off the list before it is destroyed, so that a lookup from its destructor does not
        // find a service that is half gone.
        const std::shared_ptr<void> newest = std::move(_services.back().second);
        _services.pop_back();
    }
    _preferences.Save();
    std::erase(livePlatforms, this);
}

Platform& Platform::Current() {
    if (!Exists()) throw std::logic_error("There is no platform::Platform; the app or the test has to make one.");
    return *livePlatforms.back();
}

bool Platform::Exists() {
    return !livePlatforms.empty();
}

std::string Platform::DeviceModel() const {
    const utsname names = SystemNames();
    return std::string(names.sysname) + ' ' + names.machine;
}

std::string Platform::OperatingSystem() const {
    const utsname names = SystemNames();
    return std::string(names.sysname) + ' ' + names.release;
}

bool Platform::OpenLink(std::string_view url) {
    if (!IsWebOrMailLink(url) || !(_isHeadless || HandToDesktop(std::string(url)))) {
        base::LogWarning("Cannot open the link " + std::string(url));
        return false;
    }
    _openedLinks.emplace_back(url);
    return true;
}

void* Platform::FindOrAddService(std::type_index type, std::shared_ptr<void> (*create)()) {
    for (const auto& [serviceType, service] : _services) {
        if (serviceType == type) return service.get();
    }
    // create() finishes before the entry is added: a service that asks for another in its
    // constructor is listed after it, and so is destroyed before it.
    return _services.emplace_back(type, create()).second.get();
}

bool Platform::HasDesktopClipboard() const {
    return !_isHeadless && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

std::string Platform::Clipboard() const {
    if (!HasDesktopClipboard()) return _clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Platform::SetClipboard(std::string_view text) {
    // Kept in either case: it serves when there is no desktop clipboard, and it gives SDL the
    // terminated string that a view does not promise.
    _clipboard = text;
    if (HasDesktopClipboard()) SDL_SetClipboardText(_clipboard.c_str());
}

Preferences& Prefs() {
    return Platform::Current().Preferences();
}

}  // namespace platform
