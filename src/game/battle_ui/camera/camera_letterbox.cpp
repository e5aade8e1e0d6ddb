#include "game/battle_ui/camera/camera_letterbox.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace game {
namespace {

constexpr float kTolerance = 0.001f;

}  // namespace

void CameraLetterbox::Apply(Ref<engine::Camera> camera) {
    if (!camera) return;
    const float aspect = engine::Screen::Aspect();
    const float width = aspect > TARGET_ASPECT + kTolerance ? TARGET_ASPECT / aspect : 1;
    camera->viewport = base::Rect::Around({0.5f, 0.5f}, {width, 1});
    ApplyBlackMask(camera->viewport);
}

void CameraLetterbox::Cleanup() {
    engine::Destroy(std::exchange(_maskRoot, {}));
}

void CameraLetterbox::ApplyBlackMask(const base::Rect& viewport) {
    if (viewport.min.x <= kTolerance) return Cleanup();
    if (_maskRoot) return;
    // The canvas is the same column, so panels that hang on its sides fit at any width.
    _maskRoot = engine::Instantiate("LetterboxMask");
    _maskRoot->SetName("[LetterboxMask]");
    engine::Scenes::Get().DontDestroyOnLoad(_maskRoot);
}

}  // namespace game
