// The achievements of the platform's games account, as a desktop offers them: the highest progress of each, in a file
// of the data folder. A port provides its own.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform {

class AchievementService {
public:
    using Callback = std::function<void(bool success)>;

    virtual ~AchievementService() = default;

    /// Shows no dialog.
    virtual void CheckSignIn(Callback callback);
    virtual void Unlock(const std::string& id, Callback callback) { SetStepsAtLeast(id, 1, std::move(callback)); }
    virtual void SetStepsAtLeast(const std::string& id, std::int64_t steps, Callback callback);
    /// Writes them to the log.
    virtual void ShowList();

    /// By id. Empty when the file is missing or damaged: the game reports everything again at each start.
    static std::map<std::string, std::int64_t> Stored();
};

}  // namespace platform
