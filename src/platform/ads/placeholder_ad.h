// What is shown in an ad's place: a notice over everything else, with a short countdown. It runs in real time and off
// the popup stack, because the card popups that ask for ads hold the time scale at 0.
#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace platform {

class PlaceholderAd final : public engine::Component {
public:
    /// Shows one, and gives whether it was watched to its end.
    static engine::Task<bool> Play();

    void Bind(engine::Binder& binder) override;

private:
    engine::Task<bool> CountDown();

    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Slider> _progress;
    float _seconds = 3.f;
    bool _isClosed = false;
};

}  // namespace platform
