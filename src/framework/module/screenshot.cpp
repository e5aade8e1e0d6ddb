/*
 * Captures the rendered screen at the end of a frame and writes it as a PNG, whole or cropped to
 * one interface element. The element path reports success to the awaiting caller and keeps a flag
 * that is false while the capture runs. The whole-screen path is started and forgotten, so its
 * caller learns nothing of the outcome.
 */
#include "framework/module/screenshot.h"

#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/scene/binder.h"
#include "engine/ui/rect_transform.h"
#include "framework/utils/kiv.h"
#include "platform/platform.h"

namespace framework {
namespace {

using engine::Screen;
using engine::Task;

// The corner with the smallest x and the largest y becomes the origin of the crop. Only that
// corner goes through the full transform, while the size is just scaled: at a canvas scale of 2,
// an element of 100 by 50 gives 200 by 100 pixels.
engine::PixelRect PixelsOf(const base::Rect& onCanvas) {
    const base::Affine toPixels = Screen::ScreenToPixels() * Screen::CanvasToScreen();
    const base::Vec2 topLeft = toPixels.Point({onCanvas.min.x, onCanvas.max.y});
    const base::Vec2 size = onCanvas.Size() * Screen::CanvasScale();
    const auto whole = base::SaturateCast<int>;
    return {whole(topLeft.x), whole(topLeft.y), whole(size.x), whole(size.y)};
}

}  // namespace

QS_COMPONENT(Screenshot);

std::filesystem::path Screenshot::GetScreenshotPath() {
    return platform::Platform::Current().DataPath() / ScreenshotName;
}

std::filesystem::path Screenshot::GetFullScreenshotPath() {
    return platform::Platform::Current().DataPath() / ScreenshotNameFull;
}

Task<bool> Screenshot::TryTakeScreenshotAsync(engine::Ref<engine::RectTransform> areaUiElement) {
    if (!areaUiElement) {
        kiv::LogError("areaUiElement is Null!");
        co_return false;
    }

    // Cleared before the capture is awaited, so that polling IsFinish does not read the result of
    // an earlier one. A null area returns above and leaves the flag as it was.
    _isFinish = false;
    kiv::Log("TryTakeScreenshotUiAreaAsync => Start");
    const bool isSuccess = co_await CaptureUIElementAsync(areaUiElement);
    _isFinish = true;
    kiv::Log("TryTakeScreenshotUiAreaAsync => end");
    co_return isSuccess;
}

Task<bool> Screenshot::CaptureUIElementAsync(engine::Ref<engine::RectTransform> area) {
    co_await engine::EndOfFrame();
    // A failed crop or save becomes a logged false, so the awaiting method still gets to set its
    // flag.
    try {
        Screen::Capture().Crop(PixelsOf(area->WorldRect())).SavePng(GetScreenshotPath());
    } catch (const std::exception& error) {
        kiv::LogException(error);
        co_return false;
    }
    kiv::Log("Screenshot saved to: " + GetScreenshotPath().string());
    co_return true;
}

void Screenshot::TakeScreenshot() {
    CaptureScreenAsync().Forget();
}

Task<> Screenshot::CaptureScreenAsync() {
    co_await engine::EndOfFrame();
    Screen::Capture().SavePng(GetFullScreenshotPath());
}

}  // namespace framework
