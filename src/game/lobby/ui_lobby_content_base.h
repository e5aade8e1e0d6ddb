// What the lobby's five tab views have in common. An override of Bind or Show calls the one here first.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class UILobbyContentBase : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    /// When its tab is selected, also again. Closes every popup.
    virtual void Show();
    /// The view's entrance.
    virtual void PlayShowDirection() {}
    /// Something that the view shows has changed behind its back.
    virtual void UpdateView() {}

protected:
    /// The optional link `rtContent`.
    Ref<engine::RectTransform> _rtContent;
};

}  // namespace game
