// The root that the scene-object managers stand under. It outlives scene changes, and a restart destroys it with all of
// them.
#pragma once

#include "framework/pattern/singleton_behaviour.h"

namespace framework {

class DontDestroyObject final : public SingletonBehaviour<DontDestroyObject> {
public:
    void Start() override;
    /// Destroys the root at the end of the frame.
    void Clear();

private:
    void OnFireAwake() override;
};

}  // namespace framework
