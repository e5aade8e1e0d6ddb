// A tutorial as it is written in the template "TutorialManager": a named sequence of steps.
#pragma once

#include <string>
#include <vector>

#include "game/lobby/tutorial/tutorial_event.h"
#include "game/prelude.h"

namespace engine {
struct Element;
}

namespace game {

QS_ENUM(MessagePosition, Top, Bottom, Left, Right, Center, Custom);

/// Spotlights a target, or without one is a line of dialogue. It ends after `autoProgressDelay` if it has one, else on
/// `generateEvent`, else on a tap anywhere. Lengths are canvas units.
struct TutorialStepData {
    static TutorialStepData Read(const engine::Element& element);

    std::string targetID;
    Vec2 spotlightPadding{10, 10};
    float cornerRadius = 50;
    Vec2 spotlightOffset{0, 0};
    std::string messageText;
    MessagePosition messagePosition = MessagePosition::Top;
    /// The way that the arrow points: Top stands below the hole.
    MessagePosition arrowPosition = MessagePosition::Top;
    float descMargin = 0;
    float startDelay = 0;
    bool stopTime = false;
    float autoProgressDelay = -1;
    /// Nothing shows until this has been raised.
    eTutorialEvent waitForEvent = eTutorialEvent::None;
    float fadeInDuration = 0.3f;
    bool enablePulse = true;
    /// With it, touches inside the hole reach the target.
    eTutorialEvent generateEvent = eTutorialEvent::None;
};

struct TutorialSequenceData {
    static TutorialSequenceData Read(const engine::Element& element);

    std::string sequenceName;
    std::vector<TutorialStepData> steps;
};

}  // namespace game
