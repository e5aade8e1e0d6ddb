// The developer switches of a build: the section "UserConfig" of content/settings.json, which every build must have.
#pragma once

#include <cstdint>

#include "base/record.h"
#include "engine/scene/object.h"

namespace framework {

class UserConfig final : public engine::Object {
public:
    /// None, and looked for again the next time, when the section is missing.
    static engine::Ref<UserConfig> Inst();

    /// The save is read from and written to a local file instead of the server.
    bool IsLoadLocalPlayer() const { return _switches.loadLocalPlayer; }
    bool IsLoadLocalSpec() const { return _switches.loadLocalSpec; }
    bool IsLoadLocalLocalize() const { return _switches.loadLocalLocalize; }

    /// Applies the clock's time-scale layers again.
    void ApplySpeed();

private:
    struct Switches {
        bool loadLocalPlayer = false;
        bool loadLocalSpec = false;
        bool loadLocalLocalize = false;
        int64_t gameSeconds = 0;
        int64_t gameMinutes = 0;
        int64_t gameHours = 0;
        int64_t gameDays = 0;
        float gameSpeed = 1;

        void Fields(base::FieldList& fields);
    };

    Switches _switches;
};

}  // namespace framework
