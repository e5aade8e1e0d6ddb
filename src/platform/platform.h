// The machine as the game sees it: its folders, settings, preferences and identity, and the desktop around it.
// The app, or a test, owns one for as long as the game runs; everything else reaches it through Current().
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/startup_error.h"
#include "platform/system_language.h"

namespace platform {

struct PlatformOptions {
    /// Empty for the user's default folder.
    std::filesystem::path dataFolder;
    /// Holds settings.json and the other shipped files.
    std::filesystem::path contentFolder;
    /// By default a random id, made at the first start and kept in the data folder.
    std::optional<std::string> deviceId;
    /// By default the desktop's.
    std::optional<SystemLanguage> language;
    /// Leaves the desktop alone: links are only recorded, and the clipboard is a private one.
    bool isHeadless = false;
};

class Platform {
public:
    /// Throws StartupError.
    explicit Platform(PlatformOptions options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// The most recently made one that still lives. Throws std::logic_error when there is none.
    static Platform& Current();
    static bool Exists();

    const std::filesystem::path& DataPath() const { return _dataFolder.Path(); }
    const std::filesystem::path& ContentPath() const { return _contentPath; }
    platform::Settings& Settings() { return _settings; }
    platform::Preferences& Preferences() { return _preferences; }
    const std::string& AppVersion() const { return _settings.App().Version; }
    const std::string& PackageId() const { return _settings.App().PackageId; }

    const std::string& DeviceId() const { return _deviceId; }
    SystemLanguage Language() const { return _language; }
    /// The kind of machine, such as "Linux x86_64".
    std::string DeviceModel() const;
    /// The system and its release, such as "Linux 6.1.0".
    std::string OperatingSystem() const;

    /// "The internet is reachable" means that the game's backend is. True until somebody who knows says otherwise.
    bool IsReachable() const { return _isReachable; }
    void SetReachable(bool isReachable) { _isReachable = isReachable; }

    /// Opens a web or mail address in the player's own program. Any other kind of link is refused and logged.
    bool OpenLink(std::string_view url);
    const std::vector<std::string>& OpenedLinks() const { return _openedLinks; }

    std::string Clipboard() const;
    void SetClipboard(std::string_view text);

    /// The one T of this platform, made at first use and destroyed with it: for what keeps its files open.
    template <class T>
    T& Service() {
        return *static_cast<T*>(
            FindOrAddService(typeid(T), [] { return std::shared_ptr<void>(std::make_shared<T>()); }));
    }

private:
    void* FindOrAddService(std::type_index type, std::shared_ptr<void> (*create)());
    bool HasDesktopClipboard() const;

    std::filesystem::path _contentPath;
    platform::Settings _settings;
    DataFolder _dataFolder;
    platform::Preferences _preferences;
    std::string _deviceId;
    SystemLanguage _language;
    bool _isHeadless;
    bool _isReachable = true;
    std::vector<std::string> _openedLinks;
    std::string _clipboard;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _services;
};

/// The current platform's preferences.
Preferences& Prefs();

}  // namespace platform
