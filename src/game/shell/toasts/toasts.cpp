/*
 * Fills and times three toasts: a line of text that unfolds, a banner with one of three
 * backgrounds, and a number that counts to its new value. SetData may be called again while a
 * toast is up: it stops the tweens of the previous call before it starts new ones, so an old timer
 * cannot hide newer content. Each run ends in Hide, and OnDisable switches the visible parts off
 * for the next showing.
 */
#include "game/shell/toasts/toasts.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

using engine::Ease;
using engine::Tween;
using framework::Utils::GetThousandCommaText;

constexpr float kUnfoldSeconds = 0.2f;
constexpr float kShortestHoldSeconds = 0.5f;
// Full width and no height, so the text toast opens and closes vertically.
constexpr Vec2 kFolded{1, 0};

void Restart(Ref<engine::Animator> animator, std::string_view state) {
    animator->Play(state);
    // Advancing by zero evaluates the new state at its start now, rather than at the animator's
    // next update.
    animator->Advance(0);
}

}  // namespace

QS_COMPONENT(PopupToast);
QS_COMPONENT(PopupBossToast);
QS_COMPONENT(PopupAtkPowerToast);

void PopupToast::Bind(engine::Binder& binder) {
    ToastBase::Bind(binder);
    binder.Link("trNormal", trNormal);
    binder.Link("txtNormal", txtNormal);
}

void PopupToast::OnDisable() {
    ToastBase::OnDisable();
    trNormal->SetActive(false);
}

void PopupToast::SetData(std::string_view msg, float hideDelay) {
    txtNormal->SetText(std::string(msg));
    trNormal->SetActive(true);
    // Folded again on each call, so a toast that is already open unfolds anew for the new message.
    trNormal->SetLocalScale(kFolded);

    _seqNormal.Stop();
    // Both folds are taken out of hideDelay: the usual 2.4 s become 0.2 unfolding, 2.0 holding and
    // 0.2 folding. Below a hideDelay of 0.9 the hold stays at 0.5, and the sequence is longer than
    // the delay.
    _seqNormal = Tween::Sequence(this)
                     .Unscaled()
                     .Chain(Tween::Scale(trNormal, 1.f, kUnfoldSeconds).WithEase(Ease::OutBack))
                     .ChainDelay(std::max(hideDelay - 2 * kUnfoldSeconds, kShortestHoldSeconds))
                     .Chain(Tween::Scale(trNormal, kFolded, kUnfoldSeconds).WithEase(Ease::InBack));
    _runNormal.Stop();
    _runNormal = Tween::Delay(this, hideDelay).OnComplete([this] { Hide(); });
}

void PopupBossToast::Bind(engine::Binder& binder) {
    ToastBase::Bind(binder);
    binder.Link("bgNormal", _bgNormal);
    binder.Link("bgGameStart", _bgGameStart);
    binder.Link("bgBoss", _bgBoss);
    binder.Link("txtNormal", txtNormal);
    binder.Link("animator", _animator);
}

void PopupBossToast::OnDisable() {
    ToastBase::OnDisable();
    // Null matches none of the backgrounds, so this turns all three off.
    ShowBackground(nullptr);
}

void PopupBossToast::SetData(std::string_view msg, eBossToastBg bgType, float hideDelay) {
    ShowBackground(bgType == eBossToastBg::BOSS         ? _bgBoss
                   : bgType == eBossToastBg::GAME_START ? _bgGameStart
                                                        : _bgNormal);
    txtNormal->SetText(std::string(msg));
    Restart(_animator, "Show");
    _runNormal.Stop();
    _runNormal = Tween::Delay(this, hideDelay).OnComplete([this] { Hide(); });
}

void PopupBossToast::ShowBackground(Ref<Node> shown) {
    for (const Ref<Node>& background : {_bgNormal, _bgGameStart, _bgBoss}) background->SetActive(background == shown);
}

void PopupAtkPowerToast::Bind(engine::Binder& binder) {
    ToastBase::Bind(binder);
    binder.Link("trNormal", trNormal);
    binder.Link("txtAtk", txtAtk);
    binder.Link("txtDiff", txtDiff);
    binder.Link("animMain", animMain);
    binder.Field("countUpDuration", countUpDuration);
    binder.Field("showDuration", showDuration);
    binder.Field("fadeOutDuration", fadeOutDuration);
}

void PopupAtkPowerToast::OnDisable() {
    ToastBase::OnDisable();
    // Stopped here so that its OnComplete cannot hide a toast that has been shown again since.
    _seq.Stop();
    trNormal->SetActive(false);
}

void PopupAtkPowerToast::SetData(int64_t prevAtk, int64_t curAtk) {
    const auto from = static_cast<double>(prevAtk);
    // Subtracts as doubles, so two distant int64 values cannot overflow; whole numbers stay exact
    // up to 2^53.
    const double diff = static_cast<double>(curAtk) - from;
    // Here t runs from 0 to 1: from 1000 to 1500, t = 0.5 gives 1250.
    const auto count = [this, from, diff](float t) { txtAtk->SetText(GetThousandCommaText(from + diff * t)); };

    trNormal->SetActive(true);
    // The previous run has faded the canvas group to 0, and nothing else here brings it back.
    canvasGroup->SetAlpha(1);
    // Puts the old value up at once; otherwise the last run's number would stand until the tween's
    // first step.
    count(0);
    ShowDifference(diff);
    Restart(animMain, "UI_PowerToast");

    _seq.Stop();
    // With the default durations this takes 0.6 + 2 + 0.4 = 3 seconds, whatever the game's time
    // scale.
    _seq = Tween::Sequence(this)
               .Unscaled()
               .Chain(Tween::Progress(this, countUpDuration, count).WithEase(Ease::OutCubic))
               .ChainDelay(showDuration)
               .Chain(Tween::Alpha(canvasGroup, 0.f, fadeOutDuration).WithEase(Ease::InQuad))
               .OnComplete([this] { Hide(); });
    SoundManager::PlaySFX("SFX_Upgrade");
}

void PopupAtkPowerToast::ShowDifference(double diff) {
    // Only a gain gets a plus added here. Zero counts as no gain, and takes ColorNegative.
    txtDiff->SetText((diff > 0 ? "(+" : "(") + GetThousandCommaText(diff) + ")");
    txtDiff->SetColor(diff > 0 ? ColorPositive : ColorNegative);
}

}  // namespace game
