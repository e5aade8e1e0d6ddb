// The lobby's one canvas: the top bar, the tab bar and the five tab views. It is hidden during a battle.
#pragma once

#include "engine/animation/tween.h"
#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace engine {
class Canvas;
}

namespace game {

class UILobbyBottom;
class UILobbyTop;

class LobbyUI final : public framework::SingletonBehaviour<LobbyUI> {
public:
    static constexpr bool NoneSingletonPrefab = true;

    void Bind(engine::Binder& binder) override;

    Ref<UILobbyTop> Top() const { return uiTop; }
    Ref<UILobbyBottom> Bottom() const { return uiBottom; }

    void Init();
    /// Back from a battle, on the tab that the player left. Runs the lobby's entry flow.
    void Show();
    void Hide();
    void SetInteractable(bool isInteractable);
    /// Points at the start button for a moment, as long as the player is new enough to need it.
    void OnShowPlayButtonArrow();

private:
    Ref<UILobbyTop> uiTop;
    Ref<UILobbyBottom> uiBottom;
    Ref<engine::Canvas> _canvas;
    Ref<Node> _goArrow;
    engine::Tween _arrowTimer;
};

}  // namespace game
