/*
 * Reads tutorial sequences from template elements. A sequence takes its required name from the
 * element and then reads its children, in order, as steps; their position becomes the order of
 * play.
 */
#include "game/lobby/tutorial/tutorial_data.h"

#include "engine/scene/element.h"

namespace game {

TutorialStepData TutorialStepData::Read(const engine::Element& element) {
    // Checked before reading, so a misplaced element is reported and not taken for a step full of
    // defaults.
    if (element.tag != "TutorialStep") element.Fail("a sequence holds only steps");
    // Starts from the defaults in the header, such as an autoProgressDelay of -1, which means no
    // automatic end.
    TutorialStepData step;
    element.Read("targetID", step.targetID);
    element.Read("spotlightPadding", step.spotlightPadding);
    element.Read("cornerRadius", step.cornerRadius);
    element.Read("spotlightOffset", step.spotlightOffset);
    element.Read("messageText", step.messageText);
    element.Read("messagePosition", step.messagePosition);
    element.Read("arrowPosition", step.arrowPosition);
    element.Read("descMargin", step.descMargin);
    element.Read("startDelay", step.startDelay);
    element.Read("stopTime", step.stopTime);
    element.Read("autoProgressDelay", step.autoProgressDelay);
    element.Read("waitForEvent", step.waitForEvent);
    element.Read("fadeInDuration", step.fadeInDuration);
    element.Read("enablePulse", step.enablePulse);
    element.Read("generateEvent", step.generateEvent);
    return step;
}

TutorialSequenceData TutorialSequenceData::Read(const engine::Element& element) {
    TutorialSequenceData sequence;
    // The manager files sequences under this name, hence it is required.
    sequence.sequenceName = element.Require<std::string>("sequenceName");
    for (const engine::Element& step : element.children) sequence.steps.push_back(TutorialStepData::Read(step));
    return sequence;
}

}  // namespace game
