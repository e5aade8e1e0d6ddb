// Makes the links of the label on its node tappable. A tap that is near no link goes to whatever lies beneath.
#pragma once

#include <optional>
#include <string>

#include "engine/async/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

class TMPLinkHandler final : public engine::Component, public engine::IClickHandler, public engine::ITouchFilter {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;

    std::optional<int> FindLinkWithPadding(Vec2 screenPos) const;
    bool TakesTouchAt(Vec2 canvasPoint) const override { return FindLinkWithPadding(canvasPoint).has_value(); }
    void OnPointerClick(const engine::PointerEvent& event) override;

    /// With the link's id and its centre in canvas units.
    engine::Event<const std::string&, Vec2> OnClickLink;

private:
    Vec2 _hitPadding{20, 20};
    Ref<engine::Text> _txt;
};

}  // namespace game
