/*
 * Finds the account's files in the platform's data folder, and reads, writes and deletes them
 * through the default local storage.
 */
#include "game/save/local_data_manager.h"

#include "base/log.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "storage/local/local_data.h"

namespace game {

namespace LocalDataManager {
namespace {

std::filesystem::path PathOf(std::string_view fileName) {
    return platform::Platform::Current().DataPath() / fileName;
}

}  // namespace

std::optional<std::string> LoadUserData() {
    const std::filesystem::path path = PathOf(USER_DATA_LOCAL_SAVE_PATH);
    if (!platform::FileExists(path)) return std::nullopt;

    std::string json = storage::LocalData::Default().Load<std::string>(path);
    // An empty text means damage here, because a missing file has already returned above.
    if (!json.empty()) return json;
    base::LogError("The local save is damaged. It was moved to " + platform::SetAside(path).string());
    return std::nullopt;
}

// The caller must look at the result: on false, PDManager queues the parts again.
bool SaveUserData(const std::string& json) {
    return storage::LocalData::Default().Save(json, PathOf(USER_DATA_LOCAL_SAVE_PATH));
}

void LogoutUserData() {
    constexpr std::string_view kFiles[] = {USER_DATA_LOCAL_SAVE_PATH, "user_login_data_tech.dat",
                                           "user_version_data_tech.dat"};
    // The save goes together with the login and version files, so none of the three outlives a
    // logout.
    for (const std::string_view file : kFiles) storage::LocalData::Default().Delete(PathOf(file));
}

}  // namespace LocalDataManager

}  // namespace game
