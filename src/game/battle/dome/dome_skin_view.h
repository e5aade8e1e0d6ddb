// The root of a dome skin's template, DomeSkin_<id>. It plays the skin's appearing and its destruction, whose end loses
// the battle. The default skin has no triggers: its clips play as soon as their nodes are shown.
#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace game {

/// Sits on the destroy animation, whose last event calls OnDestroyAnimationEnd.
class DomeDestroyAnimationRelay final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnDestroyAnimationEnd() const { AnimationEnded.Dispatch(); }

    engine::Event<> AnimationEnded;
};

class DomeSkinView final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override { TryApplyPending(); }

    int SkinId() const { return _skinId; }
    Ref<DomeDestroyAnimationRelay> DestroyRelay() const { return _destroyRelay; }
    bool CanPlayDestroy() const { return _destroyEffectObj && _destroyRelay; }

    void PlayGenerate();
    /// The relay reports the end in every case: at once if the animation cannot be played.
    void PlayDestroy();

private:
    struct Cue {
        Ref<engine::Animator> animator;
        std::string trigger;
        std::string state;
        bool isDestroy = false;
    };

    void FireSkinTrigger(Ref<engine::Animator> animator, bool isDestroy);
    void TryApplyPending();
    engine::Routine ApplyPendingRoutine(Cue cue);
    void GiveUp(const Cue& cue) const;

    int _skinId = 0;
    Ref<Node> _bodyObj;
    Ref<Node> _generateFxObj;
    Ref<engine::Animator> _generateAnimator;
    Ref<Node> _destroyEffectObj;
    Ref<engine::Animator> _destroyAnimator;
    Ref<DomeDestroyAnimationRelay> _destroyRelay;
    /// Waits for the skin to be shown, and for the animator to obey.
    Cue _pending;
};

}  // namespace game
