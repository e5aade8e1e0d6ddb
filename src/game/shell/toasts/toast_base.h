// A short message over the screen that needs no answer. There is one of each kind, and a new message restarts it.
#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game {

QS_ENUM(eToastType, NONE = -1, NORMAL, BOSS, ATK_POWER, CONTENT_UNLOCK);

class ToastBase : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnDisable() override { _isHiding = false; }

    virtual void Show();
    virtual void Hide();
    virtual void HideAnim();
    virtual void HideComplete() { SetActive(false); }

    eToastType ToastType() const { return toastType; }

protected:
    Ref<engine::CanvasGroup> canvasGroup;

private:
    eToastType toastType = eToastType::NONE;
    bool _isHiding = false;
};

}  // namespace game
