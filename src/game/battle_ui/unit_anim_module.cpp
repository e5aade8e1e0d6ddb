/*
 * Puts one interface over a unit's model, whether skeletal or not. Calls that need a skeleton go
 * through Skeletal() and fall back to a neutral value, or do nothing, for another kind of model.
 * Colour has two separate channels, flash and tint, and each has its own tween, as does the shake.
 * Init has to run at each spawn, because it restores the position and tint that an earlier life
 * may have left changed. Model events arrive at the On...Event methods and go on to the assigned
 * handlers.
 */
#include "game/battle_ui/unit_anim_module.h"

#include "engine/scene/binder.h"
#include "game/battle_ui/animation/anim_model_spine.h"

namespace game {
namespace {

using engine::Tween;

// Serves both channels: as a flash it fills nothing, and as a tint it makes the body transparent.
constexpr Color kInvisible = Color::White().WithAlpha(0);
constexpr Color kFlashPeak = Color::White().WithAlpha(0.7f);
constexpr float kFlashStepSeconds = 0.15f;
constexpr float kFadeInDelay = 0.15f;
constexpr float kFadeInSeconds = 0.3f;
constexpr Vec2 kShakeStrength{0.4f, 0.4f};
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeFrequency = 30;

/// Takes a copy, because a handler may assign its own successor.
template <class... Args>
void Invoke(std::function<void(Args...)> handler, std::type_identity_t<Args>... args) {
    // The argument types are deduced from the handler alone, thanks to type_identity_t, so passing
    // a string does not conflict with the const reference in its signature. An unassigned handler
    // is skipped.
    if (handler) handler(args...);
}

}  // namespace

QS_COMPONENT(UnitAnimModule);

void UnitAnimModule::Bind(engine::Binder& binder) {
    binder.Field("deathFadeDelay", deathFadeDelay);
    binder.Field("deathFadeTime", deathFadeTime);
    binder.Handler("OnEvent", &UnitAnimModule::OnEvent);
    binder.Handler("OnCompleteEvent", &UnitAnimModule::OnCompleteEvent);
    binder.Handler("OnStartEvent", &UnitAnimModule::OnStartEvent);
    // The model is looked up once the element is built, inactive children included. Having none is
    // reported as a failure here, since Init and PlayAnimation use it without a check.
    binder.WhenBuilt([this, &element = binder.GetElement()] {
        AnimModel = GetComponentInChildren<AnimModelBase>(engine::Search::IncludeInactive);
        if (!AnimModel) element.Fail("a UnitAnimModule needs an AnimModelAnimator or an AnimModelSpine at or below it");
    });
}

void UnitAnimModule::OnDisable() {
    // Stopped tweens can leave values halfway. The flash is cleared here, while the offset of a
    // shake and the tint are put right by the next Init.
    flashTween.Stop();
    tintTween.Stop();
    shakeTween.Stop();
    ChangeColor(kInvisible);
}

void UnitAnimModule::Init(bool fadeIn) {
    GetNode()->SetLocalPosition({});
    AnimModel->Init(this);
    UpdateNormalColor(fadeIn);
    IsInitialized = true;
}

void UnitAnimModule::PlayAnimation(std::string_view keyName, bool isLoop, double speed, int trackIndex) {
    AnimModel->PlayAnimation(keyName, isLoop, speed, trackIndex);
}

Ref<AnimModelSpine> UnitAnimModule::Skeletal() const {
    // Null for a model that is not skeletal, which is what the methods below test for.
    return AnimModel.As<AnimModelSpine>();
}

float UnitAnimModule::GetRemainingTime(int trackIndex) const {
    const auto model = Skeletal();
    return model ? model->GetRemainingTime(trackIndex) : 0;
}

std::string UnitAnimModule::GetCurrentTrackName(int trackIndex) const {
    const auto model = Skeletal();
    return model ? model->GetCurrentTrackName(trackIndex) : "";
}

void UnitAnimModule::ClearTrack(int trackIndex, float mixDuration) {
    if (const auto model = Skeletal()) model->ClearTrack(trackIndex, mixDuration);
}

void UnitAnimModule::SetBoneWorldPosition(std::string_view boneName, Vec2 worldPosition, float) {
    if (const auto model = Skeletal()) model->SetBoneWorldPosition(boneName, worldPosition);
}

void UnitAnimModule::ClearPendingAimBone(float smoothDuration) {
    if (const auto model = Skeletal()) model->ClearPendingAimBone(smoothDuration);
}

Vec2 UnitAnimModule::GetBoneWorldPosition(std::string_view boneName) const {
    const auto model = Skeletal();
    return model ? model->GetBoneWorldPosition(boneName) : Position();
}

Vec2 UnitAnimModule::GetSkeletonPosition() const {
    const auto model = Skeletal();
    return model ? model->GetSkeletonPosition() : Position();
}

void UnitAnimModule::ApplySkin(int characterSkinId, int weaponSkinId) {
    if (const auto model = Skeletal()) model->ApplySkin(characterSkinId, weaponSkinId);
}

void UnitAnimModule::ApplyCoreSkin(int coreSkinId) {
    if (const auto model = Skeletal()) model->ApplyCoreSkin(coreSkinId);
}

void UnitAnimModule::ChangeColor(Color color) {
    flashColor = color;
    if (AnimModel) AnimModel->ChangeColor(color);
}

void UnitAnimModule::ChangeTint(Color color) {
    if (AnimModel) AnimModel->ChangeTint(color);
}

void UnitAnimModule::UpdateNormalColor(bool fadeIn) {
    tintTween.Stop();
    // Fading in is for skeletal models. Others take their normal colour at once.
    if (!fadeIn || !Skeletal()) return ChangeTint(normalColor);
    // Cleared straight away, so that the body does not show during the delay. The blend waits 0.15
    // seconds and lasts 0.3, reaching the normal colour after 0.45.
    ChangeTint(Color::Clear());
    tintTween = BlendTint(Color::Clear(), normalColor, kFadeInSeconds).WithDelay(kFadeInDelay).Unscaled();
}

void UnitAnimModule::ShowFlash() {
    // The old sequence is stopped first, or two of them would write the flash colour in turn.
    flashTween.Stop();
    flashColor = Color::Clear();
    flashTween = Tween::Sequence(this).Chain(FlashTo(kFlashPeak)).Chain(FlashTo(kInvisible)).Unscaled();
}

Tween UnitAnimModule::FlashTo(Color color) {
    return Tween::Value(this, Color::Clear(), color, kFlashStepSeconds, [this](Color flash) { ChangeColor(flash); });
}

void UnitAnimModule::UpdateDeathColor() {
    tintTween.Stop();
    // With both times at zero the body vanishes at once, without a tween. With the defaults it
    // stays for 1 second and is gone after 1.3. Unlike the fade-in, this blend is not marked
    // unscaled, so it follows the game's time scale.
    if (deathFadeDelay == 0 && deathFadeTime == 0) return ChangeTint(kInvisible);
    tintTween = BlendTint(Color::White(), kInvisible, deathFadeTime).WithDelay(deathFadeDelay);
}

Tween UnitAnimModule::BlendTint(Color from, Color to, float duration) {
    return Tween::Value(this, from, to, duration, [this](Color tint) { ChangeTint(tint); });
}

void UnitAnimModule::ShakeBody() {
    shakeTween.Stop();
    // Back to the origin before shaking anew. A shake stopped midway leaves its offset, and
    // repeated hits would otherwise move the body away bit by bit.
    GetNode()->SetLocalPosition({});
    shakeTween = Tween::ShakeLocalPosition(GetNode(), kShakeStrength, kShakeSeconds, kShakeFrequency).Unscaled();
}

void UnitAnimModule::SetFlip(bool isFlip) {
    // Mirrors by changing the sign of x, which keeps the size: (1.5, 1.5) becomes (-1.5, 1.5). The
    // comparison is essential, because a repeated call with the same value would otherwise turn
    // the body back.
    if (isFlip != Flip()) GetNode()->SetLocalScale(FlipScale() * Vec2(-1, 1));
}

void UnitAnimModule::OnEvent(const std::string& keyName) {
    Invoke(OnAnimEvent, keyName);
}

void UnitAnimModule::OnCompleteEvent() {
    Invoke(OnAnimComplete);
}

void UnitAnimModule::OnStartEvent() {
    Invoke(OnAnimStart);
}

}  // namespace game
