/*
 * Plays a dome skin's appearing and destruction by showing and hiding its nodes, then firing an
 * animator trigger named after the skin id. The trigger waits in _pending while a routine repeats
 * it frame by frame until the animator reacts; the routine starts at once if the skin is active,
 * and otherwise from OnEnable. A destruction that cannot be played goes to GiveUp, which reports
 * the end through the relay in the animation's place.
 */
#include "game/battle/dome/dome_skin_view.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "framework/utils/kiv.h"

namespace game {
namespace {

using framework::kiv;

constexpr std::string_view GENERATE_PARAM_PREFIX = "DomeSkin_Generate_";
constexpr std::string_view DESTROY_PARAM_PREFIX = "DomeSkin_Destroy_";
// Frames spent waiting for an inactive animator count too, so this bounds the whole wait.
constexpr int MAX_TRIGGER_RETRY_FRAMES = 10;

void Show(Ref<Node> node, bool isShown) {
    if (node) node->SetActive(isShown);
}

}  // namespace

QS_COMPONENT(DomeDestroyAnimationRelay);
QS_COMPONENT(DomeSkinView);

void DomeDestroyAnimationRelay::Bind(engine::Binder& binder) {
    binder.Handler("OnDestroyAnimationEnd", &DomeDestroyAnimationRelay::OnDestroyAnimationEnd);
}

void DomeSkinView::Bind(engine::Binder& binder) {
    binder.Field("skinId", _skinId);
    binder.OptionalLink("body", _bodyObj);
    binder.OptionalLink("generateFx", _generateFxObj);
    binder.OptionalLink("generateAnimator", _generateAnimator);
    binder.OptionalLink("destroyEffect", _destroyEffectObj);
    binder.OptionalLink("destroyAnimator", _destroyAnimator);
    binder.OptionalLink("destroyRelay", _destroyRelay);
}

void DomeSkinView::PlayGenerate() {
    Show(_bodyObj, true);
    Show(_destroyEffectObj, false);
    Show(_generateFxObj, true);
    FireSkinTrigger(_generateAnimator, /*isDestroy=*/false);
}

void DomeSkinView::PlayDestroy() {
    Show(_bodyObj, false);
    Show(_destroyEffectObj, true);
    FireSkinTrigger(_destroyAnimator, /*isDestroy=*/true);
}

void DomeSkinView::FireSkinTrigger(Ref<engine::Animator> animator, bool isDestroy) {
    // The trigger and the state write the id differently: skin 3 fires DomeSkin_Destroy_3 and
    // expects the state Dome_Destroy_03.
    const Cue cue{
        .animator = animator,
        .trigger = base::Format("{0}{1}", isDestroy ? DESTROY_PARAM_PREFIX : GENERATE_PARAM_PREFIX, _skinId),
        .state = base::Format(isDestroy ? "Dome_Destroy_{0:00}" : "Dome_Generate_{0:00}", _skinId),
        .isDestroy = isDestroy,
    };
    // Tested before the skin id, so that even the default skin, if it has no destroy animator,
    // still reports its end.
    if (!animator) return GiveUp(cue);
    if (_skinId == 0) return;

    if (animator->HasTrigger(cue.trigger)) {
        _pending = cue;
        TryApplyPending();
    } else {
        kiv::LogErrorFormat("[DomeSkinView] 애니메이터에 트리거 파라미터 '{0}' 없음 — {1} / controller={2}",
                            cue.trigger, animator->Name(), Name());
        GiveUp(cue);
    }
}

void DomeSkinView::TryApplyPending() {
    // While the skin is inactive the cue stays in _pending, and OnEnable comes back here. A newer
    // cue overwrites one still waiting.
    if (_pending.animator && IsActiveAndEnabled()) StartRoutine(ApplyPendingRoutine(_pending));
}

engine::Routine DomeSkinView::ApplyPendingRoutine(Cue cue) {
    for (int attempt = 0; attempt < MAX_TRIGGER_RETRY_FRAMES; ++attempt) {
        co_await engine::NextFrame();
        if (!cue.animator) co_return GiveUp(cue);
        if (!cue.animator->IsActiveAndEnabled()) continue;
        // Either sign shows that the animator has obeyed. Clearing _pending keeps the next
        // OnEnable from playing the cue again.
        if (cue.animator->StateName() == cue.state || cue.animator->IsInTransition()) {
            _pending = {};
            co_return;
        }
        cue.animator->SetTrigger(cue.trigger);
    }
    kiv::LogErrorFormat(
        "[DomeSkinView] '{0}' — {1}프레임 내 '{2}' 전이 실패."
        " 컨트롤러의 Any State 전이 조건에 이 트리거가 연결됐는지 확인 필요",
        cue.trigger, MAX_TRIGGER_RETRY_FRAMES, cue.state);
    GiveUp(cue);
}

/// The battle stands frozen until the destruction ends, so one that cannot play must end all the same.
void DomeSkinView::GiveUp(const Cue& cue) const {
    if (cue.isDestroy && _destroyRelay) _destroyRelay->OnDestroyAnimationEnd();
}

}  // namespace game
