#pragma once

#include "engine/animation/clip_player.h"

namespace engine {

/// Plays one clip at a time. Each clip is a state, which its trigger enters from any other and which may name the next
/// one. Switched off, the animator goes back to its default state: the first, unless the template names another.
class Animator final : public ClipPlayer {
public:
    Animator() : ClipPlayer(false) {}

    void Bind(Binder& binder) override;
    void OnDisable() override {
        ClipPlayer::OnDisable();
        Rebind();
    }
    void Advance(float deltaTime) override;

    /// Enters the state at once, without blending. An unknown one is logged.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Drops the trigger and returns to the start of the default state. The nodes follow at the next Advance.
    void Rebind();

    bool HasTrigger(std::string_view trigger) const { return FindByTrigger(trigger) != nullptr; }
    /// Takes effect at the next Advance; of several, the last does. An unknown one is logged.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void ResetAllTriggers() { SetTriggered(nullptr); }

    // While it blends, the state is already the one being entered.
    std::string_view StateName() const { return PlaybackOn(0).Name(); }
    float StateLength() const { return PlaybackOn(0).Length(); }
    /// Goes on past 1, and is seen above 1 for a frame before the next state begins.
    float NormalizedTime() const { return PlaybackOn(0).NormalizedTime(); }
    bool IsInTransition() const { return IsMixing(0); }

private:
    const Clip* FindByTrigger(std::string_view trigger) const;
    void Enter(const Clip& state, float normalizedTime, float mixTime);
};

}  // namespace engine
