// The front of a unit's body. Through it a unit plays clips by name, hears their events, and flashes, shakes and fades,
// without knowing which kind of model lies below.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class AnimModelBase;
class AnimModelSpine;

class UnitAnimModule final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnDisable() override;

    /// At every spawn.
    void Init(bool fadeIn = false);
    void PlayAnimation(std::string_view keyName, bool isLoop, double speed = 1, int trackIndex = 0);

    // Only a skeletal model does these. With any other, positions are the module's own.
    float GetRemainingTime(int trackIndex) const;
    std::string GetCurrentTrackName(int trackIndex) const;
    void ClearTrack(int trackIndex, float mixDuration);
    void SetBoneWorldPosition(std::string_view boneName, Vec2 worldPosition, float maxWorldDistance = 0);
    void ClearPendingAimBone(float smoothDuration);
    Vec2 GetBoneWorldPosition(std::string_view boneName) const;
    Vec2 GetSkeletonPosition() const;
    void ApplySkin(int characterSkinId, int weaponSkinId);
    void ApplyCoreSkin(int coreSkinId);

    /// The flash: it fills the body as strongly as its alpha says.
    void ChangeColor(Color color);
    void ChangeTint(Color color);
    void ShowFlash();
    /// Fades the body out.
    void UpdateDeathColor();
    void ShakeBody();

    bool Flip() const { return FlipScale().x < 0; }
    Vec2 FlipScale() const { return GetNode()->LocalScale(); }
    void SetFlip(bool isFlip);

    void OnEvent(const std::string& keyName);
    void OnCompleteEvent();
    void OnStartEvent();

    Ref<AnimModelBase> AnimModel;
    bool IsInitialized = false;

    std::function<void()> OnAnimComplete;
    std::function<void()> OnAnimStart;
    std::function<void(const std::string&)> OnAnimEvent;

    float deathFadeDelay = 1;
    float deathFadeTime = 0.3f;
    Color normalColor;
    Color flashColor = Color::Clear();

private:
    Ref<AnimModelSpine> Skeletal() const;
    void UpdateNormalColor(bool fadeIn);
    engine::Tween FlashTo(Color color);
    engine::Tween BlendTint(Color from, Color to, float duration);

    engine::Tween flashTween;
    engine::Tween tintTween;
    engine::Tween shakeTween;
};

}  // namespace game
