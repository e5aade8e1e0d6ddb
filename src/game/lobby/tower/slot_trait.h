// One node of the hero's chain of traits, with the link to the next. A trait grants a stat, or unlocks a card.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

struct TTrait;
class TutorialTarget;

class SlotTrait final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(const TTrait* spec);
    const TTrait* Spec() const { return _spec; }
    void UpdateView();
    /// For the node of the level that has just been reached.
    void PlayUnlockFx();

private:
    void OnClick();

    Ref<Node> goOnNormal;
    Ref<Node> goOffNormal;
    Ref<Node> goOnSpecial;
    Ref<Node> goOffSpecial;
    std::vector<Ref<engine::Image>> imgIcons;
    Ref<engine::Text> txtLevel;
    Ref<Node> goBar;
    Ref<engine::Image> goBarFill;
    Ref<Node> goReddot;
    Ref<engine::ParticleSystem> goFxUnlockNormal;
    Ref<engine::ParticleSystem> goFxUnlockSpecial;
    Ref<engine::ParticleSystem> barParticle;
    float fillDuration = 0.5f;
    Ref<TutorialTarget> target;

    const TTrait* _spec = nullptr;
    engine::Tween fillTween;
};

}  // namespace game
