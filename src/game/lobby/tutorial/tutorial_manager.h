// Plays the guided tutorials. Screens mark their elements with TutorialTarget and report what the player does:
//
//     TutorialManager::Inst()->GenerateEvent(eTutorialEvent::TOWER_UPGRADE);
//
// The sequences are data of its template, in content/templates/lobby/tutorial.xml.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/pattern/singleton_behaviour.h"
#include "game/lobby/tutorial/tutorial_data.h"

namespace engine {
class Graphic;
}

namespace game {

class TutorialDimController;
class TutorialTarget;

class TutorialManager final : public framework::SingletonBehaviour<TutorialManager> {
public:
    static constexpr std::string_view SingletonPrefab = "TutorialManager";

    void Bind(engine::Binder& binder) override;
    void LateUpdate() override;
    void OnDisable() override;

    /// False for an unknown name, while another sequence plays, and while a store reviews the build.
    bool StartSequence(std::string_view name);
    bool StartSequence(TutorialSequenceData sequence);
    bool IsPlaying() const { return _isPlaying; }
    /// The event is kept until a step consumes it or the next sequence starts.
    void GenerateEvent(eTutorialEvent event);

    /// Replaces an earlier target of that id.
    void RegisterTarget(const std::string& id, Ref<TutorialTarget> target) { registeredTargets[id] = target; }
    void UnregisterTarget(const std::string& id) { registeredTargets.erase(id); }

    const std::map<std::string, TutorialSequenceData, std::less<>>& Sequences() const { return dicSequences; }

private:
    void OnFireAwake() override;

    engine::Routine PlaySequence(TutorialSequenceData sequence);
    engine::Routine PlayStep(TutorialStepData step);
    engine::Routine PlaySpotlightStep(TutorialStepData step);
    engine::Routine PlayDialogueStep(TutorialStepData step);
    engine::Routine WaitForTarget(std::string id);
    engine::Routine WaitForCue(TutorialStepData step);
    engine::Routine WaitForEnd(TutorialStepData step);
    static engine::Routine WaitForClick();
    void CompleteStep(std::string_view sequenceName, int stepIndex);
    void OnSequenceComplete();

    Ref<TutorialTarget> FindTarget(const std::string& id) const;
    bool ConsumeEvent(eTutorialEvent event) { return triggeredEvents.erase(event) > 0; }

    void EnableOnlyTarget(Ref<Node> target);
    void RestoreInteractionsUnder(Ref<Node> target);
    void RestoreAllInteractions();

    Ref<TutorialDimController> dimController;
    Ref<Node> tutorialCanvas;
    float targetWaitTimeout = 5;
    std::map<std::string, TutorialSequenceData, std::less<>> dicSequences;

    std::map<std::string, Ref<TutorialTarget>> registeredTargets;
    std::set<eTutorialEvent> triggeredEvents;
    /// The target that the hole follows; empty while there is no hole.
    std::string _trackedTargetId;
    /// They stay off from step to step, until a step spotlights them or the sequence ends.
    std::vector<Ref<engine::Graphic>> disabledGraphics;
    bool _isPlaying = false;
};

}  // namespace game
