// A card on the table, and all that it does there: it is dealt, perhaps turned over, picked, earns its star, and sends
// its picture to its tower's slot. The battle stands still meanwhile, so everything runs in unscaled time.
//
// Its popup closes only when the clip "Select" calls OnSelectAnimComplete. The packer checks that it does.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "engine/async/event.h"
#include "game/battle_ui/cards/card_face.h"

namespace engine {
class Animator;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace game {

class SlotAbilityCard final : public CardFace {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override { _selection.Stop(); }

    /// A new offer. Null hides the slot.
    void SetData(const TTowerAbility* ability);
    void OnClick();
    /// With this set a click only raises the events, and the popup plays the rest.
    void SetSkipSelectionDirection(bool skip) { _skipSelectionDirection = skip; }
    void SetSelect(bool isSelected) { goSelectArt->SetActive(isSelected); }
    void ActivateGuideFXIfApplicable() { _goSelectGuideFX->SetActive(IsChainOrCombo()); }
    void ActivateLevelUpFXIfApplicable() { _goLevelUpFX->SetActive(IsBreakthrough()); }
    void DeactivateHighlights();

    // The deal

    void ResetToInStart();
    void PlayInAnimation();
    /// Lets the stars of an upgrade card start to glimmer.
    void OnCardAnimComplete();

    // Face down

    void ResetSlotForReuse();
    void PlayClosedAnimation();
    void ChangeBgIcon(bool isShowAdIcon);
    /// Puts a face on the card, unseen until it is turned.
    void SetAcquiredData(const TTowerAbility& ability);
    void PlayChangeThenSelectionDirection();
    Ref<Node> ScaleRoot() const { return _scaleRoot; }

    // The pick

    /// Lights the next star or raises the rank, and then, if asked, plays "Select".
    void PlaySelectionDirection(bool triggerSelect);
    void TriggerSelectAnimation();
    /// Steps back, because another card was picked.
    void PlayPassedOverAnimation();
    /// Without one, the picture flies to its tower's slot, or to the next empty one.
    void SetExplicitFlyTarget(Ref<Node> target) { _explicitFlyTarget = target; }
    void OnLevelUpRankUp();
    void OnSelectAnimComplete();

    engine::Event<const TTowerAbility*> onClick;
    engine::Event<Ref<SlotAbilityCard>> onBossAbilityCardClick;
    engine::Event<> onStarAnimComplete;
    /// It has been clicked, or has been given its face.
    bool isOpened = false;

private:
    void ShowCard(const TTowerAbility& ability);
    void ResetStars();
    engine::Tween PlayStarAnimation(int star);
    engine::Routine PlaySelectionAfterChange();
    void DeactivateSelectFX();
    void PlayFlyToSelectSkill();
    Ref<Node> TakeFlyTarget();

    Ref<engine::Animator> _animator;
    Ref<engine::Animator> _starAnimator;
    Ref<Node> _scaleRoot;
    Ref<engine::Text> txtRank;
    std::vector<Ref<Node>> _starImages;
    std::vector<Ref<engine::ParticleSystem>> _starParticles;
    Ref<Node> _goSelectGuideFX;
    Ref<Node> _goLevelUpFX;
    Ref<Node> goSelectArt;
    Ref<Node> _selectFXNormal;
    Ref<Node> _selectFXSpecial;
    Ref<Node> _adIcon;
    Ref<Node> _plainIcon;

    float _starMoveUp = 50;
    float _starTotalDuration = 0.6f;
    int _starTotalSpins = 5;
    float _starCompleteDelay = 0.6f;
    engine::Curve _starPositionCurve{{{0, 0, 0, 4}, {0.4f, 1, 0, 0}, {0.6f, 1, 0, 0}, {1, 0, -4, 0}}};
    engine::Curve _starRotationCurve{{{0, 0, 3, 3}, {0.5f, 0.5f, 0.5f, 0.5f}, {1, 1, 3, 3}}};

    /// The tower's standing before this card.
    int _rank = 1;
    int _litStars = 0;
    bool _skipSelectionDirection = false;
    Ref<Node> _explicitFlyTarget;
    engine::Tween _selection;
};

}  // namespace game
