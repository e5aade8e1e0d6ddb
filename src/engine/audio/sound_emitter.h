#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a sound whenever its node is switched on. A looping one lasts until the node is switched off.
class SoundEmitter final : public Component {
public:
    void Bind(Binder& binder) override;
    void OnEnable() override { _isDue = true; }
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::string _name;
    PlayOptions _options;
    Sound _sound;
    /// The sound waits for the frame's end, so that an instance that is only made for a pool stays silent.
    bool _isDue = false;
};

}  // namespace engine
