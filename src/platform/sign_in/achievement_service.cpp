/*
 * Keeps the highest step count of each achievement in a JSON file that is read afresh for each
 * update or listing, with no copy held in memory.
 */
#include "platform/sign_in/achievement_service.h"

#include "base/log.h"
#include "engine/engine.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/sign_in/sign_in_services.h"

namespace platform {
namespace {

std::filesystem::path File() {
    return Platform::Current().DataPath() / "achievements.json";
}

}  // namespace

void AchievementService::CheckSignIn(Callback callback) {
    callback(!engine::Engine::Service<PlayGamesService>().GetUserId().empty());
}

void AchievementService::SetStepsAtLeast(const std::string& id, std::int64_t steps, Callback callback) {
    auto progress = Stored();
    // A new id starts at 0, and progress never falls: with 5 stored, a report of 3 keeps 5 and one
    // of 8 makes it 8.
    progress[id] = std::max(progress[id], steps);
    bool isWritten = true;
    try {
        WriteTextFile(File(), base::ToJsonText(progress));
    } catch (const FileError& error) {
        // A failed write reaches the caller as false, not as an exception.
        base::LogWarning(error.what());
        isWritten = false;
    }
    callback(isWritten);
}

void AchievementService::ShowList() {
    base::Log(base::LogLevel::Info, "Achievements: " + base::ToJsonText(Stored()));
}

std::map<std::string, std::int64_t> AchievementService::Stored() try {
    return base::FromJsonText<std::map<std::string, std::int64_t>>(ReadTextFile(File()));
} catch (const std::exception&) {
    return {};
}

}  // namespace platform
