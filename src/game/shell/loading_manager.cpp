/*
 * Keeps a map of open requests and rebuilds the overlay from it whenever a request is added or
 * removed or the map is cleared. UpdateState stops the running routines, finds the strongest type
 * and starts the routines for that state, so a pending hide or delayed dimming from an earlier
 * state cannot act later.
 */
#include "game/shell/loading_manager.h"

#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "game/helpers/facade.h"

namespace game {
namespace {

constexpr float kDimAlpha = 0.7f;
constexpr float kDimSeconds = 0.3f;

// The delay lets a request that follows in the same frame stop this routine, so the layer does not
// flicker between two waits.
engine::Routine HideAtEndOfFrame(Ref<Node> layer) {
    co_await engine::EndOfFrame();
    layer->SetActive(false);
}

}  // namespace

QS_COMPONENT(LoadingManager);

void LoadingManager::Bind(engine::Binder& binder) {
    binder.Link("goNoDimmed", goNoDimmed);
    binder.Link("goDimmed", goDimmed);
    binder.Link("goPanel", goPanel);
}

void LoadingManager::AddRequest(std::string_view key, eLoadingType type) {
    const Ref<LoadingManager> manager = Inst();
    // Requests are not counted: two calls with one key are ended by one RemoveRequest.
    if (manager && type != eLoadingType::None && manager->_dicRequests.emplace(key, type).second)
        manager->UpdateState();
}

void LoadingManager::RemoveRequest(std::string_view key) {
    if (IsInstantiated() && Inst()->_dicRequests.erase(std::string(key)) > 0) Inst()->UpdateState();
}

void LoadingManager::Clear() {
    if (!IsInstantiated()) return;
    Inst()->_dicRequests.clear();
    Inst()->UpdateState();
}

bool LoadingManager::IsShowingAny() {
    return IsInstantiated() && !Inst()->_dicRequests.empty();
}

bool LoadingManager::IsShowingLoading() {
    return IsShowingAny() && Inst()->goDimmed->IsActiveInHierarchy();
}

void LoadingManager::UpdateState() {
    StopAllRoutines();
    eLoadingType strongest = eLoadingType::None;
    // Compares by the order of the enum's values, so a new type must be placed by its strength.
    for (const auto& [key, type] : _dicRequests) strongest = std::max(strongest, type);

    if (strongest == eLoadingType::None) {
        StartRoutine(HideAtEndOfFrame(goPanel));
        HideDimmed();
        return;
    }
    goPanel->SetActive(true);
    if (strongest == eLoadingType::JUST_WAIT_BLOCK) {
        StartRoutine(HideAtEndOfFrame(goNoDimmed));
    } else {
        goNoDimmed->SetActive(true);
    }
    // HARD_BLOCK dims at once. For the others, a change in the requests starts the wait afresh.
    StartRoutine(ShowDimmed(strongest != eLoadingType::HARD_BLOCK));
}

engine::Routine LoadingManager::ShowDimmed(bool hasDelay) {
    if (hasDelay) {
        HideDimmed();
        co_await engine::DelayReal(Facade::LOADING_TIMEOUT_SEC);
    }
    goDimmed->SetActive(true);
    engine::Tween::StopAll(goDimmed);
    engine::Tween::Alpha(goDimmed, kDimAlpha, kDimSeconds).Unscaled();
}

void LoadingManager::HideDimmed() {
    engine::Tween::StopAll(goDimmed);
    // The next fade then starts from clear, not from where this one stopped.
    goDimmed->SetAlpha(0);
    goDimmed->SetActive(false);
}

}  // namespace game
