#include "engine/async/time.h"
#include "engine/scene/binder.h"

namespace engine {

/// Turns its node for ever, also while the game is paused: the rays behind a reward, a waiting sign.
class Spinning final : public Component {
public:
    void Bind(Binder& binder) override { binder.Field("degreesPerSecond", _degreesPerSecond); }

    void Update() override {
        const float turned = GetNode()->LocalRotation() + _degreesPerSecond * Time::UnscaledDeltaTime();
        GetNode()->SetLocalRotation(base::Repeat(turned, 360));
    }

private:
    float _degreesPerSecond = -18;
};

QS_COMPONENT(Spinning);

}  // namespace engine
