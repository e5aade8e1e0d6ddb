/*
 * Starts a named sound in the first LateUpdate after its node is enabled, and fades a looping one
 * out on disable.
 */
#include "engine/audio/sound_emitter.h"

#include "engine/scene/binder.h"

namespace engine {

QS_COMPONENT(SoundEmitter);

void SoundEmitter::Bind(Binder& binder) {
    _name = binder.GetElement().Require<std::string>("sound");
    // An unknown name reads as an empty category.
    if (Audio::Get().CategoryOf(_name).empty()) binder.GetElement().Fail("there is no sound named '" + _name + "'");
    binder.Field("volume", _options.volume);
    binder.Field("pitch", _options.pitch);
    binder.Field("loop", _options.loop);
}

void SoundEmitter::LateUpdate() {
    if (std::exchange(_isDue, false)) _sound = Audio::Get().Play(_name, _options);
    // Nothing more to do until it is switched on again.
    RestLateUpdate();
}

void SoundEmitter::OnDisable() {
    constexpr float kFadeTime = 0.1f;
    // A one-shot is left to play to its end.
    if (_options.loop) _sound.Stop(kFadeTime);
}

}  // namespace engine
