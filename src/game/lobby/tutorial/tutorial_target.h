// Marks an element that a tutorial step can spotlight, for as long as it is enabled:
//
//     <Button component="TutorialTarget" targetID="TowerUpgrade"/>
//
// On a recycled cell it must start disabled, since every copy that is switched off takes the id with it.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class TutorialTarget final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::string& GetTargetID() const { return targetID; }
    /// The link `highlightArea`, or else the element itself.
    Ref<engine::RectTransform> HighlightArea() const;

private:
    std::string targetID;
    Ref<engine::RectTransform> highlightArea;
};

}  // namespace game
