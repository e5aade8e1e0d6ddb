// Keeps the battle to a portrait column: on a wider screen the camera gets the middle, and black panels cover the rest.
// A taller screen gets no bars, and so sees a narrower world.
#pragma once

#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class CameraLetterbox {
public:
    static constexpr float TARGET_WIDTH = 1080;
    static constexpr float TARGET_HEIGHT = 1920;
    static constexpr float TARGET_ASPECT = TARGET_WIDTH / TARGET_HEIGHT;

    static void Apply(Ref<engine::Camera> camera);
    static void Cleanup();

private:
    static void ApplyBlackMask(const base::Rect& viewport);

    static inline Ref<Node> _maskRoot;
};

}  // namespace game
