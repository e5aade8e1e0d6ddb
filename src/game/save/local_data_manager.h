// The account's files in the data folder. In local mode one of them is the whole save.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game::LocalDataManager {

inline constexpr std::string_view USER_DATA_LOCAL_SAVE_PATH = "user_data_local_save.dat";

/// None for a new player. A damaged file is first moved aside, so that the next save cannot overwrite it; when that
/// fails, this throws.
std::optional<std::string> LoadUserData();
bool SaveUserData(const std::string& json);
/// Deletes the save, the login and the version files.
void LogoutUserData();

}  // namespace game::LocalDataManager
