// What every loading screen shares: it is shown and hidden by its active flag, and has a bar (the link `slider`).
#pragma once

#include "engine/scene/binder.h"
#include "engine/ui/slider.h"
#include "framework/module/scene/scene_roles.h"
#include "framework/utils/kiv.h"

namespace framework {

/// `Base` is the component that gives the screen its transitions.
template <class Base>
class LoadingScreen : public Base, public ISceneLoading, public ILoadingProgress {
public:
    void Bind(engine::Binder& binder) override {
        Base::Bind(binder);
        binder.Link("slider", _slider);
    }

    void Initialize() override { kiv::Log("[Loading] Initialized."); }
    void Show() override {
        OnProgress(0);
        this->SetActive(true);
    }
    void Hide() override { this->SetActive(false); }
    void OnProgress(float progress) override { _slider->SetValue(progress); }

private:
    engine::Ref<engine::Slider> _slider;
};

}  // namespace framework
