/*
 * Tracks the current user id, whom the device has seen before, and the foreground time. VAppAuth
 * announces a changed id through OnUID; UIDManager listens, compares the id with a record kept as
 * JSON in the preferences, sets its flags and saves the record. UIDManager::Initialize must
 * therefore run before the first id is set, or that login is missed. ProgressStepTimeManager works
 * apart from these two and keeps its total under its own preference key.
 */
#include "game/analytics/reporter/identity.h"

#include <algorithm>

#include "base/record.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"

namespace game {
namespace {

using platform::Platform;

constexpr std::string_view kFirstInfoKey = "Analytics_FirstInfo";
constexpr std::string_view kTotalTimeKey = "__ProgressStepTotalTime";

struct FirstInfo {
    /// Returns whether the version is new, which forgets who has been seen in the old one.
    bool CheckVersion(const std::string& current) {
        if (std::exchange(version, current) == current) return false;
        uid_version_first_login = UIDManager::InvalidUID;
        device_version_first_by_deviceUniqueIdentifier.clear();
        return true;
    }

    std::string version;
    // The last id seen, overwritten by each SetUID.
    int64_t uid_first_login = UIDManager::InvalidUID;
    int64_t uid_version_first_login = UIDManager::InvalidUID;
    // Every id seen on this device; a new version does not clear it.
    std::vector<int64_t> device_first_login;
    std::vector<std::string> device_version_first_by_deviceUniqueIdentifier;

    QS_FIELDS(version, uid_first_login, uid_version_first_login, device_first_login,
              device_version_first_by_deviceUniqueIdentifier)
};

FirstInfo LoadInfo() {
    try {
        return base::FromJsonText<FirstInfo>(platform::Prefs().GetString(kFirstInfoKey));
    } catch (const base::JsonError&) {
        // A record that cannot be parsed is replaced by one that has seen nobody.
        return {};
    }
}

void SaveInfo(const FirstInfo& info) {
    platform::Prefs().SetString(kFirstInfoKey, base::ToJsonText(info));
}

template <class T>
bool AddIfNew(std::vector<T>& seen, const T& value) {
    const bool isNew = std::ranges::find(seen, value) == seen.end();
    if (isNew) seen.push_back(value);
    return isNew;
}

double RealNow() {
    return engine::Time::Now(engine::Clock::Real);
}

}  // namespace

VAppAuth& VAppAuth::Get() {
    return engine::Engine::Service<VAppAuth>();
}

std::optional<std::string> VAppAuth::Token() const {
    const base::Json& token = Platform::Current().Settings()["VelmoraAuth"]["token"];
    return token.IsString() ? std::optional(token.AsString()) : std::nullopt;
}

void VAppAuth::SetUID(int64_t uid) {
    // The id is stored before the event goes out, so a listener that calls UID() gets the new one.
    // Setting the same id again is silent.
    if (std::exchange(_uid, uid) != uid) OnUID.Dispatch(uid);
}

UIDManager& UIDManager::Get() {
    return engine::Engine::Service<UIDManager>();
}

void UIDManager::Initialize() {
    VAppAuth::Get().OnUID.AddListener(this, &UIDManager::SetUID);
    FirstInfo info = LoadInfo();
    const bool isNewVersion = info.CheckVersion(Platform::Current().AppVersion());
    // Comes after CheckVersion, which empties the list in a new version, so that this device
    // counts as new again.
    IsDeviceVersionFirstByDeviceUniqueIdentifier =
        AddIfNew(info.device_version_first_by_deviceUniqueIdentifier, Platform::Current().DeviceId());
    if (isNewVersion || IsDeviceVersionFirstByDeviceUniqueIdentifier) SaveInfo(info);
}

void UIDManager::SetUID(int64_t uid) {
    FirstInfo info = LoadInfo();
    // Compares with the last id only, while the next line searches all of them: for ids 7, 8, 7 on
    // a fresh record this flag is true each time, and IsDeviceFirstLogin is true, true, false.
    IsUIDFirstLogin = std::exchange(info.uid_first_login, uid) != uid;
    IsDeviceFirstLogin = AddIfNew(info.device_first_login, uid);
    // Must come before the next line: in a new version it resets the stored id to InvalidUID, so
    // the same user counts as first again.
    info.CheckVersion(Platform::Current().AppVersion());
    IsUIDVersionFirstLogin = std::exchange(info.uid_version_first_login, uid) != uid;
    SaveInfo(info);
}

void ProgressStepTimeManager::Init() {
    const engine::Ref<engine::Node> node = engine::Node::Create(std::string(kTotalTimeKey));
    engine::Scenes::Get().DontDestroyOnLoad(node);
    s_instance = node->AddComponent<ProgressStepTimeManager>();
    s_instance->_baseTime = RealNow();
}

int ProgressStepTimeManager::GetTime() {
    return s_instance ? base::SaturateCast<int>(s_instance->Bank()) : 0;
}

void ProgressStepTimeManager::OnApplicationPause(bool isPaused) {
    if (isPaused) Bank();
    // Restarting the clock on resume leaves out the time away: based at 100, paused at 130 and
    // resumed at 500, a reading at 510 has added 30 + 10 = 40 seconds.
    _baseTime = RealNow();
}

float ProgressStepTimeManager::Bank() {
    // Moves the base up to now while reading the old one, so the next call adds only the time
    // since this one.
    const double running = RealNow() - std::exchange(_baseTime, RealNow());
    const float total = platform::Prefs().GetFloat(kTotalTimeKey) + static_cast<float>(running);
    platform::Prefs().SetFloat(kTotalTimeKey, total);
    return total;
}

}  // namespace game
