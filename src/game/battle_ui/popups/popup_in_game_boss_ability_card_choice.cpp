/*
 * Drives a blind pick in which a tap draws an ability, adds it to the battle and only then
 * animates the slot. Show resets the table through Init; after that each accepted tap ends in
 * ProcessBossAbilityCardSelection, which wins a card, rolls for luck, settles whether another pick
 * is open and starts the move routine. _selectChance, _isSelectionEnded, _selectedAbilityList and
 * pageIndex carry the state between these steps and must be settled before the routine starts,
 * because it reads them to arrange the cards. The block panel goes up with the tap and comes down
 * when the last card has landed.
 */
#include "game/battle_ui/popups/popup_in_game_boss_ability_card_choice.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/ability_card_draw_helper.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle_ui/battle_views.h"
#include "game/battle_ui/cards/slot_ability_card.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/spec_call.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

using engine::Engine;
using engine::RectTransform;
using engine::Tween;
using Popup = PopupInGameBossAbilityCardChoice;

constexpr float kToastLinger = 0.3f;
constexpr int kHighestRoll = 100;

constexpr float kGuideDelay = 1;
constexpr float kGuideShakeSeconds = 1;
constexpr float kGuideShakeDegrees = 5;
/// Swings a second, to either side.
constexpr float kGuideShakeFrequency = 15;
constexpr float kGuideShortestRest = 3;
constexpr float kGuideLongestRest = 4;

bool Contains(const std::vector<Ref<SlotAbilityCard>>& cards, Ref<SlotAbilityCard> card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// Without a running mode the answer is no, so Show closes the popup and OfferAdPickOrEnd offers no
// ad.
bool HasUpgradesLeft() {
    const auto mode = RunningBattleMode();
    return mode && !AbilityCardDrawHelper::GetAbilityList(false, mode->IgnoreAbilityProgressionLocks()).empty();
}

}  // namespace

QS_COMPONENT(TransformListWrapper);
QS_COMPONENT(BossAbilityCardChoice_Toast);
QS_COMPONENT(AnimatorDeActiveComp);
QS_COMPONENT(PopupInGameBossAbilityCardChoice);

void TransformListWrapper::Bind(engine::Binder& binder) {
    binder.Link("positions", positions);
}

void BossAbilityCardChoice_Toast::Bind(engine::Binder& binder) {
    binder.Link("toastText", _text);
    binder.Handler("AnimationEnd", &BossAbilityCardChoice_Toast::AnimationEnd);
}

// Switching off first matters while the toast is still up: SetActive(true) alone would change
// nothing, and the clip would not start over.
void BossAbilityCardChoice_Toast::SetToastText(std::string text) {
    _text->SetText(std::move(text));
    SetActive(false);
    SetActive(true);
}

engine::Routine BossAbilityCardChoice_Toast::HideSoon() {
    co_await engine::DelayReal(kToastLinger);
    SetActive(false);
}

void AnimatorDeActiveComp::Bind(engine::Binder& binder) {
    binder.Handler("AnimatorDeActivate", &AnimatorDeActiveComp::AnimatorDeActivate);
}

void AnimatorDeActiveComp::Restart() {
    GetComponent<engine::Animator>()->Rebind();
}

void Popup::Bind(engine::Binder& binder) {
    CardChoicePopup::Bind(binder);
    binder.Link("slotAbilityCard", _slotAbilityCard);
    binder.Link("abilityCardMovePositions", _abilityCardMovePositions);
    binder.Link("btnNoAd", _btnNoAd);
    binder.Link("confirmBtn", confirmBtn);
    binder.Link("toast", _toast);
    binder.Link("introAnim", _introAnim);
    binder.Link("selectGuideTextObj", _selectGuideTextObj);
    binder.Field("cardMoveDuration", _cardMoveDuration);
    binder.Field("cardMoveEase", _cardMoveEase);
    binder.Field("cardMoveStagger", _cardMoveStagger);
    binder.Handler("OnConfirm", &Popup::OnConfirm);
    binder.WhenBuilt([this] {
        // Lowers the panel that Init raised, so the first pick waits for the end of the intro.
        _introAnim->OnDeactivated.AddListener(this, [this] { _blockPanel->SetActive(false); });
        for (const auto& card : _slotAbilityCard) {
            card->SetSkipSelectionDirection(true);
            card->onBossAbilityCardClick.AddListener(this, &Popup::OnClickBossAbilityCard);
        }
    });
}

// The checks come before anything is shown or held, yet they leave through Hide, so Hide must also
// work when Init has not run.
void Popup::Show() {
    if (HasBattleEnded() || !HasUpgradesLeft()) return Hide();
    CardChoicePopup::Show();
    SoundManager::PlaySFX("SFX_PopupInGameBossAbilityCardChoice");
    Init();
}

void Popup::Hide() {
    StopSelectGuide();
    CardChoicePopup::Hide();
    HoldBattle(false);
}

void Popup::Init() {
    HoldBattle(true);
    // A move routine left over from an earlier opening would go on placing cards and lower the
    // block panel too early.
    StopAllRoutines();
    _hasReselected = _isSelectionEnded = false;
    pageIndex = 0;
    _selectChance = 1;
    _selectedAbilityList.clear();
    _wonCards.clear();

    for (size_t index = 0; index < _slotAbilityCard.size(); ++index) {
        SlotAbilityCard& card = *_slotAbilityCard[index];
        // The first arrangement needs a place for every slot, since at() throws on a missing one.
        // The later arrangements may be shorter, because MoveCardsSequentially stops at the
        // shorter list.
        const Vec2 place = _abilityCardMovePositions.at(0)->positions.at(index)->AnchoredPosition();
        card.GetComponent<RectTransform>()->SetAnchoredPosition(place);
        // OfferAdPickOrEnd may have switched this slot off last time, and ClosedCards leaves out
        // inactive slots.
        card.SetActive(true);
        card.ResetSlotForReuse();
        card.PlayClosedAnimation();
    }

    _blockPanel->SetActive(true);
    _introAnim->Restart();
    _toast->SetActive(false);
    confirmBtn->SetActive(false);
    _btnNoAd->Refresh(false);
    _selectGuideTextObj->SetActive(true);
    StartSelectGuide();
}

void Popup::OnClickBossAbilityCard(Ref<SlotAbilityCard> card) {
    if (_isSelectionEnded || Contains(_selectedAbilityList, card)) return;
    _blockPanel->SetActive(true);
    if (_selectChance > 0) return ProcessBossAbilityCardSelection(card);

    // The chance goes from 0 to 1 here and back to 0 in the processing. The flag is set first, so
    // that OfferAdPickOrEnd already sees the ad as used and does not offer another.
    const auto pickOneMore = [this, card] {
        ++_selectChance;
        InGameManager::Inst()->isShowBossRewardAd = true;
        ProcessBossAbilityCardSelection(card);
    };
    // The last callback is for an ad that yields no pick. No move routine runs then, so the panel
    // must be lowered here.
    WatchAd("boss_ability_card", "SelectChance", pickOneMore, [this] { _blockPanel->SetActive(false); });
}

void Popup::ProcessBossAbilityCardSelection(Ref<SlotAbilityCard> card) {
    SoundManager::PlaySFX("SFX_OnClickAbility");
    _selectGuideTextObj->SetActive(false);
    StopSelectGuide();
    // Must precede the luck roll: AllGet wins whatever ClosedCards returns, and an unrecorded slot
    // would be won twice.
    _selectedAbilityList.push_back(card);
    ++pageIndex;
    --_selectChance;

    Slots cardsToFlip;
    Win(card, cardsToFlip);
    RollForLuck(cardsToFlip);
    // A first pick without luck takes the chance from 1 to 0 and shows the button, even if an ad
    // pick is still on offer. With a second pick granted it is back at 1, and the button stays
    // hidden.
    confirmBtn->SetActive(_selectChance < 1 || _isSelectionEnded);
    // Skipped after AllGet, because the call assigns _isSelectionEnded anew and could reopen the
    // selection.
    if (!_isSelectionEnded) OfferAdPickOrEnd();
    StartRoutine(MoveCardsSequentially(std::move(cardsToFlip)));
}

// When nothing is left to draw, the slot still counts as picked and moves with the others, but it
// is neither flipped nor listed in _wonCards.
void Popup::Win(Ref<SlotAbilityCard> card, Slots& cardsToFlip) {
    const CardList drawn = Draw(1, /*includeRankZero=*/false);
    if (drawn.empty()) return;
    // The face first, so that it shows the stars from before this card.
    card->SetAcquiredData(*drawn.front());
    InGameManager::Inst()->AddAbility(*drawn.front());
    _wonCards.push_back(card);
    cardsToFlip.push_back(card);
}

// With rates of 5 and 20, for example, a roll of 1 to 5 wins every card, 6 to 20 grants a second
// pick and 21 to 100 does nothing. The second pick comes once per opening, but a later pick can
// still win them all.
void Popup::RollForLuck(Slots& cardsToFlip) {
    // One roll serves both, so a second pick comes with the difference of the two rates.
    const int roll = Engine::Random().Range(1, kHighestRoll + 1);
    if (roll <= SpecCall::OptionInt(eOption::BOSS_ABILITY_ALLGET_RATE)) return AllGet(cardsToFlip);
    if (roll > SpecCall::OptionInt(eOption::BOSS_ABILITY_RESELECT_RATE) || _hasReselected) return;
    _hasReselected = true;
    ++_selectChance;
    _toast->SetToastText(Localize("Toast_ReSelect"));
}

void Popup::AllGet(Slots& cardsToFlip) {
    _isSelectionEnded = true;
    pageIndex = _abilityCardMovePositions.size() - 1;
    _toast->SetToastText(Localize("Toast_AllGet"));
    // These slots do not enter _selectedAbilityList, so MoveCardsSequentially still finds them
    // through ClosedCards and places them after the picked ones.
    for (const auto& card : ClosedCards()) Win(card, cardsToFlip);
}

void Popup::OfferAdPickOrEnd() {
    const bool needsAd = _selectChance < 1;
    _isSelectionEnded = needsAd && (InGameManager::Inst()->isShowBossRewardAd || !HasUpgradesLeft());
    for (const auto& card : ClosedCards()) {
        card->ChangeBgIcon(needsAd);
        // Once the selection has ended, the cards left over vanish. Being inactive, they also drop
        // out of the ClosedCards call in the move routine.
        card->SetActive(!_isSelectionEnded);
    }
}

CardChoicePopup::Slots Popup::ClosedCards() const {
    Slots cards = _slotAbilityCard;
    std::erase_if(cards,
                  [this](const auto& card) { return !card->IsActiveSelf() || Contains(_selectedAbilityList, card); });
    return cards;
}

// Takes the list by value, because the routine outlives the call that started it. If there are
// more picks than arrangements, the last arrangement is used.
engine::Routine Popup::MoveCardsSequentially(Slots cardsToFlip) {
    const auto& places =
        _abilityCardMovePositions[std::min(pageIndex, _abilityCardMovePositions.size() - 1)]->positions;
    Slots cards = _selectedAbilityList;
    for (const auto& card : ClosedCards()) cards.push_back(card);

    Tween move;
    for (size_t index = 0; index < std::min(cards.size(), places.size()); ++index) {
        if (index > 0) co_await engine::DelayReal(_cardMoveStagger);
        const Ref<SlotAbilityCard> card = cards[index];
        move = MoveCardTo(card, *places[index]);
        if (Contains(cardsToFlip, card)) move.OnComplete(card, [card] { card->PlayChangeThenSelectionDirection(); });
    }
    // Waiting for the last tween is enough, since they all take equally long and start in turn.
    // With the default values, five cards start at 0 to 0.20 seconds and the last lands at 0.28.
    co_await move;
    _blockPanel->SetActive(false);
    if (!_isSelectionEnded) StartSelectGuide();
}

Tween Popup::MoveCardTo(Ref<SlotAbilityCard> card, RectTransform& target) const {
    return Tween::Property(card->GetComponent<RectTransform>(), &RectTransform::AnchoredPosition,
                           &RectTransform::SetAnchoredPosition, target.AnchoredPosition(), _cardMoveDuration)
        .WithEase(_cardMoveEase)
        .Unscaled();
}

void Popup::StartSelectGuide() {
    StopSelectGuide();
    _selectGuideCoroutine = StartRoutine(SelectGuideCoroutine());
}

// The routine is stopped first, or completing the shake would let it carry on with its loop.
// Completing takes the wobble to progress 1, where its fade factor is 0 and the cards stand
// straight.
void Popup::StopSelectGuide() {
    _selectGuideCoroutine.Stop();
    _guideShake.Complete();
}

engine::Routine Popup::SelectGuideCoroutine() {
    co_await engine::DelayReal(kGuideDelay);
    while (true) {
        // Works on the cards that were closed when the shake began. Halfway through, the sine of
        // 7.5 pi is -1 and the fade is 0.5, so the cards lean 2.5 degrees to the negative side.
        // The fade is part of the formula, hence the linear ease.
        const auto wobble = [cards = ClosedCards()](float progress) {
            const float swing = std::sin(progress * kGuideShakeSeconds * kGuideShakeFrequency * base::kPi);
            for (const auto& card : cards)
                card->ScaleRoot()->SetLocalRotation(swing * kGuideShakeDegrees * (1 - progress));
        };
        _guideShake = Tween::Progress(this, kGuideShakeSeconds, wobble).WithEase(engine::Ease::Linear).Unscaled();
        co_await _guideShake;
        co_await engine::DelayReal(Engine::CosmeticRandom().Range(kGuideShortestRest, kGuideLongestRest));
    }
}

// Grants nothing, since Win has already added the abilities. Ending the selection first makes
// further taps void and keeps a move routine still under way from restarting the guide.
void Popup::OnConfirm() {
    _isSelectionEnded = true;
    confirmBtn->SetActive(false);
    StopSelectGuide();
    SoundManager::PlaySFX("SFX_OnClickAbilityGet");
    for (const auto& card : _wonCards) card->TriggerSelectAnimation();
    CloseAfterFlights(_wonCards);
}

}  // namespace game
