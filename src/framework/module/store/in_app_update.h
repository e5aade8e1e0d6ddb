// Checks the store for a newer version of the app and drives its update: an immediate one, which blocks the game behind
// the store's own screen, or a flexible one, which downloads in the background and is installed when done. Nothing in
// the game starts a check; a screen that hosts this component binds its buttons to the two entry points.
#pragma once

#include "engine/scene/component.h"
#include "platform/store/store_pages.h"

namespace framework {

class InAppUpdate final : public engine::Component {
public:
    void CheckImmediateUpdate();
    void CheckFlexibleUpdate();

    /// Whether an attempt may be made again: set when a start was refused, cleared when none is possible.
    bool IsValidImmediateUpdate = false;
    bool IsValidFlexibleUpdate = false;
    /// From 0 to 1.
    float FlexibleUpdateProgress = 0;

private:
    engine::Routine CheckForImmediateUpdate();
    engine::Routine CheckForFlexibleUpdate();
    engine::Routine StartImmediateUpdate(platform::UpdateInfo info);
    engine::Routine StartFlexibleUpdate(platform::UpdateInfo info);
    engine::Routine TrackDownloadProgress();
    engine::Routine CompleteFlexibleUpdate();

    static constexpr float kProgressPollSeconds = 1;
};

}  // namespace framework
