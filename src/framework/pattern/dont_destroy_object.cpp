/*
 * Keeps its node across scene loads from Start on; Clear destroys it deferred, while waking
 * without a registered instance destroys it at once.
 */
#include "framework/pattern/dont_destroy_object.h"

#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"

namespace framework {

QS_COMPONENT(DontDestroyObject);

void DontDestroyObject::OnFireAwake() {
    if (!IsInstantiated()) engine::DestroyImmediate(GetNode());
}

void DontDestroyObject::Start() {
    engine::Scenes::Get().DontDestroyOnLoad(GetNode());
}

void DontDestroyObject::Clear() {
    engine::Destroy(GetNode());
}

}  // namespace framework
