/*
 * Offers its element to the tutorial manager under targetID while the component is enabled, and
 * hands out the rectangle that a spotlight should frame.
 */
#include "game/lobby/tutorial/tutorial_target.h"

#include "engine/scene/binder.h"
#include "engine/ui/rect_transform.h"
#include "game/lobby/tutorial/tutorial_manager.h"

namespace game {

QS_COMPONENT(TutorialTarget);

void TutorialTarget::Bind(engine::Binder& binder) {
    binder.Field("targetID", targetID);
    binder.OptionalLink("highlightArea", highlightArea);
}

void TutorialTarget::OnEnable() {
    if (const auto tutorial = TutorialManager::Inst()) tutorial->RegisterTarget(targetID, this);
}

void TutorialTarget::OnDisable() {
    // When the manager is already gone, its list of targets went with it, so there is nothing to
    // erase.
    if (TutorialManager::IsInstantiated()) TutorialManager::Inst()->UnregisterTarget(targetID);
}

Ref<engine::RectTransform> TutorialTarget::HighlightArea() const {
    return highlightArea ? highlightArea : GetComponent<engine::RectTransform>();
}

}  // namespace game
