// Lies over a button or a tab, as its child, until the content behind it is unlocked. A tap says what it takes.
#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace game {

enum class eContent;
class PlayerContent;

class UIContentLock final : public engine::Component, public engine::IClickHandler, public engine::ICanvasEffect {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    /// It keeps its colour on the button that it greys.
    void Apply(engine::CanvasState& state) const override { state.isGreyed = false; }

private:
    void UpdateView();

    eContent contentType{};
    std::shared_ptr<PlayerContent> _playerContent;
};

}  // namespace game
