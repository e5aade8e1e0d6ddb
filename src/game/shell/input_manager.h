// Turns the back key into "close the topmost view". It never quits the game.
#pragma once

#include <functional>
#include <vector>

#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace game {

class InputManager final : public framework::SingletonBehaviour<InputManager> {
public:
    /// A source that is already there moves to the top, and keeps its earlier action.
    static void AddEscapeStack(Ref<Node> source, std::function<void()> action);
    static void RemoveEscapeStack(Ref<Node> source);

    void Update() override;
    void EscapeTopView();

private:
    struct EscapeStackInfo {
        Ref<Node> source;
        std::function<void()> action;
    };

    void DoTopEscapeStack();

    std::vector<EscapeStackInfo> _listStackInfo;
};

}  // namespace game
