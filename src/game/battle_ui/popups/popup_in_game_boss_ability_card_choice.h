// The prize for a boss or an elite: a blind pick from cards that lie face down. Luck may add a second pick or turn over
// every card, and once in a battle an ad buys one more. Each card is in force before it is seen.
#pragma once

#include "game/battle_ui/cards/card_offers.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// One arrangement of the cards: first the places of those picked, then of the rest.
class TransformListWrapper final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    std::vector<Ref<engine::RectTransform>> positions;
};

/// Announces a stroke of luck, and goes when its clip calls AnimationEnd.
class BossAbilityCardChoice_Toast final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// Also shows it, from the start of its clip.
    void SetToastText(std::string text);
    void AnimationEnd() { StartRoutine(HideSoon()); }

private:
    engine::Routine HideSoon();

    Ref<engine::Text> _text;
};

/// Tells when the intro on its node has played: its clip calls AnimatorDeActivate.
class AnimatorDeActiveComp final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void Restart();
    void AnimatorDeActivate() { OnDeactivated.Dispatch(); }

    engine::Event<> OnDeactivated;
};

class PopupInGameBossAbilityCardChoice final : public CardChoicePopup {
public:
    void Bind(engine::Binder& binder) override;
    void Show() override;
    void Hide() override;

    void OnConfirm();

private:
    void Init();
    void OnClickBossAbilityCard(Ref<SlotAbilityCard> card);
    void ProcessBossAbilityCardSelection(Ref<SlotAbilityCard> card);
    /// Draws a card for the slot and applies it, if there is one to draw.
    void Win(Ref<SlotAbilityCard> card, Slots& cardsToFlip);
    void RollForLuck(Slots& cardsToFlip);
    void AllGet(Slots& cardsToFlip);
    void OfferAdPickOrEnd();
    /// The cards on the table that have not been picked.
    Slots ClosedCards() const;

    engine::Routine MoveCardsSequentially(Slots cardsToFlip);
    engine::Tween MoveCardTo(Ref<SlotAbilityCard> card, engine::RectTransform& target) const;
    void StartSelectGuide();
    void StopSelectGuide();
    engine::Routine SelectGuideCoroutine();

    Slots _slotAbilityCard;
    /// One for each number of picks from 0; the last is for when all are won.
    std::vector<Ref<TransformListWrapper>> _abilityCardMovePositions;
    Ref<BtnNoAdPremiumOffer> _btnNoAd;
    Ref<Node> confirmBtn;
    Ref<BossAbilityCardChoice_Toast> _toast;
    Ref<AnimatorDeActiveComp> _introAnim;
    Ref<Node> _selectGuideTextObj;
    float _cardMoveDuration = 0.08f;
    engine::Ease _cardMoveEase = engine::Ease::OutCubic;
    float _cardMoveStagger = 0.05f;

    Slots _selectedAbilityList;
    /// The slots that hold a card, in the order of winning.
    Slots _wonCards;
    size_t pageIndex = 0;
    int _selectChance = 1;
    bool _hasReselected = false;
    bool _isSelectionEnded = false;
    engine::RoutineHandle _selectGuideCoroutine;
    engine::Tween _guideShake;
};

}  // namespace game
