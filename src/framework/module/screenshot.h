// Saves a picture of the screen, or of one interface element, as a PNG in the data folder. Both are taken at the end of
// the frame, and replace the picture before.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace framework {

class Screenshot final : public engine::Component {
public:
    static constexpr std::string_view ScreenshotName = "screenshot.png";
    static constexpr std::string_view ScreenshotNameFull = "screenshot_full.png";

    static std::filesystem::path GetScreenshotPath();
    static std::filesystem::path GetFullScreenshotPath();

    /// True once the file is written.
    engine::Task<bool> TryTakeScreenshotAsync(engine::Ref<engine::RectTransform> areaUiElement);
    void TakeScreenshot();
    /// Whether the last capture of an element has ended.
    bool IsFinish() const { return _isFinish; }

private:
    static engine::Task<bool> CaptureUIElementAsync(engine::Ref<engine::RectTransform> area);
    static engine::Task<> CaptureScreenAsync();

    bool _isFinish = false;
};

}  // namespace framework
