// A unit body made of the skeletons at or below its node, which all play the same clips. It can lay a second clip over
// the first, wear skins, and hold one bone on a point of the world. Questions are answered by the first skeleton.
#pragma once

#include <string>

#include "game/battle_ui/animation/anim_model_base.h"

namespace engine {
class Skeleton;
}

namespace game {

class AnimModelSpine final : public AnimModelBase {
public:
    void Bind(engine::Binder& binder) override;
    void Update() override;

    bool IsSpine() const override { return true; }
    void Init(Ref<UnitAnimModule> unitAnim) override;
    void SetTimeScale(float time) override;
    float GetTimeScale() const override;
    float GetProgress() const override;
    /// Leaves a clip alone that is already playing. An unknown name is ignored.
    void PlayAnimation(std::string_view keyName, bool isLoop, double timeScale, int trackIndex = 0) override;

    const std::vector<Ref<engine::Skeleton>>& Skeletons() const { return _saUnit; }
    void SetSkeletonColor(Color color);
    float GetRemainingTime(int trackIndex) const;
    std::string GetCurrentTrackName(int trackIndex) const;
    void ClearTrack(int trackIndex, float mixDuration);
    Vec2 GetBoneWorldPosition(std::string_view boneName) const;
    Vec2 GetSkeletonPosition() const;
    void ApplySkin(int characterSkinId, int weaponSkinId);
    void ApplyCoreSkin(int coreSkinId);

    /// The bone stays on the point until it is released.
    void SetBoneWorldPosition(std::string_view boneName, Vec2 worldPosition);
    /// Lets the bone slide back to its place over that many seconds.
    void ClearPendingAimBone(float smoothDuration);

private:
    void ListenTo(Ref<engine::Skeleton> skeleton);
    void PullAimBone(engine::Skeleton& skeleton) const;
    void DropAimBone();

    float _mixDuration = 0.1f;
    std::vector<Ref<engine::Skeleton>> _saUnit;

    std::string _pendingBoneName;
    Vec2 _pendingBoneWorldPos{};
    bool _hasPendingBone = false;
    bool _isReleasing = false;
    float _releaseDuration = 0;
    float _releaseTimer = 0;
};

}  // namespace game
