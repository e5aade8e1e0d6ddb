/*
 * Plays tutorial sequences step by step as nested routines. A step waits for its target and its
 * cue, shows a spotlight or a dialogue through the dim controller, then waits for a delay, an
 * event or a tap. Screens report events through GenerateEvent, and targets are looked up by id
 * whenever they are needed, since they can come and go. Graphics that a step makes untouchable are
 * remembered in disabledGraphics and handed back when a later step needs them or the sequence
 * ends.
 */
#include "game/lobby/tutorial/tutorial_manager.h"

#include "engine/async/routine.h"
#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input.h"
#include "framework/module/time_system.h"
#include "framework/utils/kiv.h"
#include "game/analytics/log_manager.h"
#include "game/gamedata/spec_call.h"
#include "game/lobby/tutorial/tutorial_dim_controller.h"
#include "game/lobby/tutorial/tutorial_target.h"
#include "game/shell/widgets/ui_conditional_button.h"

namespace game {
namespace {

void SetTutorialTimeScale(float scale) {
    framework::TimeSystem::Inst()->SetTimeScale(framework::eTimeScale::TUTORIAL, scale);
}

bool LetsTouchesThrough(const TutorialStepData& step) {
    // Mirrors the order of cases in WaitForEnd: a step with a delay ends by time, so its target
    // stays out of reach even if it names an event.
    return step.autoProgressDelay <= 0 && step.generateEvent != eTutorialEvent::None;
}

}  // namespace

QS_COMPONENT(TutorialManager);

void TutorialManager::Bind(engine::Binder& binder) {
    binder.Link("dimController", dimController);
    binder.Link("tutorialCanvas", tutorialCanvas);
    binder.Field("targetWaitTimeout", targetWaitTimeout);
    for (const engine::Element* element : binder.Data("TutorialSequence")) {
        const TutorialSequenceData sequence = TutorialSequenceData::Read(*element);
        // A later sequence with the same name replaces the earlier one.
        dicSequences[sequence.sequenceName] = sequence;
    }
}

void TutorialManager::OnFireAwake() {
    dimController->Initialize();
}

void TutorialManager::LateUpdate() {
    if (_trackedTargetId.empty()) return;
    // Follows a target that moves, for example in a scrolling list. If it is gone, the hole stays
    // where it was last drawn.
    if (const auto target = FindTarget(_trackedTargetId)) dimController->UpdateSpotlight(target->HighlightArea());
}

void TutorialManager::OnDisable() {
    StopAllRoutines();
    // The stopped routine can no longer reach its own ending, so the overlay and the touches are
    // put back here.
    OnSequenceComplete();
}

bool TutorialManager::StartSequence(std::string_view name) {
    const auto found = dicSequences.find(name);
    return found != dicSequences.end() && StartSequence(found->second);
}

bool TutorialManager::StartSequence(TutorialSequenceData sequence) {
    // A second sequence is refused while one plays, not queued.
    if (SpecCall::IsIapInspection() || _isPlaying) return false;
    // Events raised before the start must not count for a step of this sequence.
    triggeredEvents.clear();
    StartRoutine(PlaySequence(std::move(sequence)));
    return true;
}

void TutorialManager::GenerateEvent(eTutorialEvent event) {
    if (event != eTutorialEvent::None) triggeredEvents.insert(event);
}

// The sequence is taken by value because the routine outlives the call that starts it; its frame
// keeps a copy of its own. The step routines do the same.
engine::Routine TutorialManager::PlaySequence(TutorialSequenceData sequence) {
    dimController->SetActive(true);
    for (int index = 0; index < std::ssize(sequence.steps); ++index) {
        _isPlaying = true;
        co_await PlayStep(sequence.steps[index]);
        CompleteStep(sequence.sequenceName, index);
    }
    OnSequenceComplete();
}

engine::Routine TutorialManager::PlayStep(TutorialStepData step) {
    if (step.stopTime) SetTutorialTimeScale(0);
    if (step.targetID.empty()) {
        co_await PlayDialogueStep(step);
    } else {
        co_await PlaySpotlightStep(step);
    }
    if (step.stopTime) SetTutorialTimeScale(1);
}

engine::Routine TutorialManager::PlaySpotlightStep(TutorialStepData step) {
    co_await WaitForTarget(step.targetID);
    // Without a target there is no point in waiting for the cue, which might never come.
    if (FindTarget(step.targetID)) co_await WaitForCue(step);

    // Looked up again, as the target may have been replaced or destroyed during the wait for the
    // cue. If it is missing the step ends unseen, and PlaySequence still completes it and goes on.
    const Ref<TutorialTarget> target = FindTarget(step.targetID);
    if (!target) {
        framework::kiv::Log("[Tutorial] Target not found: " + step.targetID);
        co_return;
    }
    dimController->ShowSpotlight(target->HighlightArea(), step);
    _trackedTargetId = step.targetID;

    if (LetsTouchesThrough(step)) {
        // An earlier step may have made this target untouchable, and an open hole alone would not
        // help then.
        RestoreInteractionsUnder(target->GetNode());
        dimController->SetPassthroughHole(true);
    } else {
        // Here a tap is meant to end the step or do nothing, so the rest of the screen is switched
        // off too.
        EnableOnlyTarget(target->GetNode());
    }
    co_await WaitForEnd(step);
    dimController->SetPassthroughHole(false);
}

engine::Routine TutorialManager::PlayDialogueStep(TutorialStepData step) {
    co_await WaitForCue(step);
    dimController->ShowDialogue(step);
    dimController->SetPassthroughHole(false);
    co_await WaitForEnd(step);
}

engine::Routine TutorialManager::WaitForTarget(std::string id) {
    // Counts unscaled time, because a step with stopTime has already set the scale to 0.
    for (float waited = 0; !FindTarget(id) && waited < targetWaitTimeout; waited += Time::UnscaledDeltaTime()) {
        co_await engine::NextFrame();
    }
}

engine::Routine TutorialManager::WaitForCue(TutorialStepData step) {
    if (step.waitForEvent != eTutorialEvent::None) {
        // Takes the dim down for the wait, which may last long.
        dimController->HideSpotlight();
        while (!ConsumeEvent(step.waitForEvent)) co_await engine::NextFrame();
    }
    if (step.startDelay > 0) co_await engine::DelayUnscaled(step.startDelay);
}

engine::Routine TutorialManager::WaitForEnd(TutorialStepData step) {
    // The delay goes first, so a step with both a delay and an event ends by the delay.
    if (step.autoProgressDelay > 0) {
        co_await engine::DelayUnscaled(step.autoProgressDelay);
    } else if (step.generateEvent == eTutorialEvent::None) {
        co_await WaitForClick();
    } else {
        // A target that has gone can never be tapped, nor can a button that the player cannot afford, and the dim
        // would block the screen for good: the back key is off while a tutorial plays.
        const auto isTargetUnusable = [&] {
            // A dialogue has no target that could vanish, so it waits for its event alone.
            if (step.targetID.empty()) return false;
            const Ref<TutorialTarget> target = FindTarget(step.targetID);
            if (!target) return true;
            const auto button = target->GetNode()->GetComponentInChildren<UIConditionalButton>();
            return button && button->IsClickBlocked();
        };
        while (!ConsumeEvent(step.generateEvent) && !isTargetUnusable()) co_await engine::NextFrame();
    }
}

engine::Routine TutorialManager::WaitForClick() {
    // The press that ended the last step must not end this one too, even if it was released within its frame.
    const engine::Input& input = engine::Input::Get();
    while (input.IsPointerDown() || input.WasPointerPressed()) co_await engine::NextFrame();
    while (!input.WasPointerPressed()) co_await engine::NextFrame();
}

void TutorialManager::CompleteStep(std::string_view sequenceName, int stepIndex) {
    LogManager::Inst()->TUTORIAL(sequenceName, stepIndex);
    // Cleared before hiding, or LateUpdate would find the id again and reopen the hole.
    _trackedTargetId.clear();
    dimController->HideSpotlightKeepDim();
}

void TutorialManager::OnSequenceComplete() {
    // Also reached from OnDisable, possibly with nothing playing, so it relies on no step having
    // run.
    _isPlaying = false;
    _trackedTargetId.clear();
    dimController->HideSpotlight();
    dimController->SetPassthroughHole(false);
    RestoreAllInteractions();
}

Ref<TutorialTarget> TutorialManager::FindTarget(const std::string& id) const {
    const auto found = registeredTargets.find(id);
    return found == registeredTargets.end() ? Ref<TutorialTarget>() : found->second;
}

void TutorialManager::EnableOnlyTarget(Ref<Node> target) {
    // Gives the target back first, in case an earlier step switched it off; the loop below skips
    // what is not touchable and would leave it so.
    RestoreInteractionsUnder(target);
    for (const Ref<Node>& root : engine::Scenes::Get().AllRoots()) {
        for (const auto& graphic : root->GetComponentsInChildren<engine::Graphic>(engine::Search::IncludeInactive)) {
            const Node* node = graphic->GetNode();
            // Graphics that were already untouchable stay off the list, or restoring would switch
            // them on. The tutorial's own canvas is spared, since it has to go on taking touches.
            if (!graphic->IsTouchable() || node->IsChildOf(target) || node->IsChildOf(tutorialCanvas)) continue;
            graphic->SetTouchable(false);
            disabledGraphics.push_back(graphic);
        }
    }
}

void TutorialManager::RestoreInteractionsUnder(Ref<Node> target) {
    std::erase_if(disabledGraphics, [&](const Ref<engine::Graphic>& graphic) {
        // An entry without a graphic stays in the list and is dropped by RestoreAllInteractions.
        if (!graphic || !graphic->GetNode()->IsChildOf(target)) return false;
        graphic->SetTouchable(true);
        return true;
    });
}

void TutorialManager::RestoreAllInteractions() {
    // The exchange empties the list before the loop, so a second call finds nothing left to
    // restore.
    for (const Ref<engine::Graphic>& graphic : std::exchange(disabledGraphics, {})) {
        if (graphic) graphic->SetTouchable(true);
    }
}

}  // namespace game
