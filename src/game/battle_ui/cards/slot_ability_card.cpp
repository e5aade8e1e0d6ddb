/*
 * Plays an ability card from being dealt to landing in the tower bar. SetData clears what the last
 * card left behind and shows the new row; a popup then deals it with ResetToInStart and
 * PlayInAnimation. A click reports to the listeners and plays the star area, whose end triggers
 * "Select". OnSelectAnimComplete then sends the icon flying and tells the popup that this card is
 * done. The selection tweens run in unscaled time, so they also play while the battle is held.
 */
#include "game/battle_ui/cards/slot_ability_card.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle_ui/battle_views.h"
#include "game/battle_ui/effects/small_components.h"
#include "game/battle_ui/hud/select_tower_view.h"
#include "game/helpers/pool_names.h"
#include "game/shell/effects/fx_fly_item.h"
#include "game/shell/effects/ui_fx_manager.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

using engine::Tween;

constexpr float kFullTurn = 360;
constexpr float kHighlightLinger = 0.15f;
// Seconds added after the star area's clip, before the selection goes on.
constexpr float kHoldAfterNewTower = 0.3f;
constexpr float kHoldAfterRankUp = 0.2f;

void LandInTowerBar(eTowerType type) {
    if (const auto bar = HudTowerBar()) bar->ReceiveCard(type);
}

}  // namespace

QS_COMPONENT(SlotAbilityCard);

void SlotAbilityCard::Bind(engine::Binder& binder) {
    CardFace::Bind(binder);
    binder.Link("animator", _animator);
    binder.Link("starAnimator", _starAnimator);
    binder.Link("scaleRoot", _scaleRoot);
    binder.Link("txtRank", txtRank);
    binder.Link("starImages", _starImages);
    binder.Link("starParticles", _starParticles);
    binder.Link("goSelectGuideFX", _goSelectGuideFX);
    binder.Link("goLevelUpFX", _goLevelUpFX);
    binder.Link("goSelectArt", goSelectArt);
    binder.Link("selectFXNormal", _selectFXNormal);
    binder.Link("selectFXSpecial", _selectFXSpecial);
    binder.Link("adIcon", _adIcon);
    binder.Link("plainIcon", _plainIcon);
    binder.Field("starMoveUp", _starMoveUp);
    binder.Field("starTotalDuration", _starTotalDuration);
    binder.Field("starTotalSpins", _starTotalSpins);
    binder.Field("starCompleteDelay", _starCompleteDelay);
    binder.Field("starPositionCurve", _starPositionCurve);
    binder.Field("starRotationCurve", _starRotationCurve);
    binder.Handler("OnClick", &SlotAbilityCard::OnClick);
    binder.Handler("OnLevelUpRankUp", &SlotAbilityCard::OnLevelUpRankUp);
    binder.Handler("OnSelectAnimComplete", &SlotAbilityCard::OnSelectAnimComplete);
}

void SlotAbilityCard::OnEnable() {
    HideBadges();
    DeactivateHighlights();
    DeactivateSelectFX();
}

void SlotAbilityCard::SetData(const TTowerAbility* ability) {
    // The reset also runs for null, so a hidden slot keeps no old card, tween or target.
    ResetSlotForReuse();
    // Activation comes before the badges and effects are set, because OnEnable hides them.
    SetActive(ability != nullptr);
    if (!ability) return;
    ShowCard(*ability);
    RefreshBadges();
    ActivateGuideFXIfApplicable();
    ActivateLevelUpFXIfApplicable();
}

void SlotAbilityCard::SetAcquiredData(const TTowerAbility& ability) {
    ShowCard(ability);
    // An acquired card counts as opened, so OnClick ignores it unless the selection direction is
    // skipped.
    isOpened = true;
}

void SlotAbilityCard::ShowCard(const TTowerAbility& ability) {
    ShowFace(ability);
    const TowerStanding standing = TowerStanding::Of(TowerType());
    standing.Show(txtRank, _starImages);
    // Rank and stars are kept as they stand before the pick. PlaySelectionDirection and
    // OnLevelUpRankUp work out the next step from them.
    _rank = standing.rank;
    _litStars = standing.stars;
}

void SlotAbilityCard::ResetSlotForReuse() {
    _ability = nullptr;
    _explicitFlyTarget = nullptr;
    isOpened = false;
    // A selection still running would otherwise trigger "Select" on the slot's next card.
    _selection.Stop();
    _animator->Rebind();
    _starAnimator->Rebind();
    ResetStars();
    SetSelect(false);
    HideBadges();
    DeactivateHighlights();
    DeactivateSelectFX();
}

void SlotAbilityCard::ResetStars() {
    // A star stopped in mid-flight keeps its offset and turn, so both go back to zero.
    for (const Ref<Node>& star : _starImages) {
        star->GetComponent<engine::RectTransform>()->SetAnchoredPosition({});
        star->SetLocalRotation(0);
    }
}

void SlotAbilityCard::DeactivateHighlights() {
    SetAllActive({_goSelectGuideFX, _goLevelUpFX}, false);
}

void SlotAbilityCard::DeactivateSelectFX() {
    SetAllActive({_selectFXNormal, _selectFXSpecial}, false);
}

void SlotAbilityCard::ResetToInStart() {
    _animator->Play("In_Idle");
    // Advancing by zero applies the pose now, so the card isn't seen in its old one for a frame.
    _animator->Advance(0);
    HideBadges();
}

void SlotAbilityCard::PlayInAnimation() {
    _animator->SetTrigger("In");
    OnCardAnimComplete();
    RefreshBadges();
}

void SlotAbilityCard::OnCardAnimComplete() {
    // A card that places a tower has no standing to show yet, so its star area isn't set idling.
    if (_ability && !PlacesTower()) _starAnimator->Play("Ability_Idle");
}

void SlotAbilityCard::PlayClosedAnimation() {
    _animator->Play("Close");
    _animator->Advance(0);
    ChangeBgIcon(false);
}

void SlotAbilityCard::ChangeBgIcon(bool isShowAdIcon) {
    _adIcon->SetActive(isShowAdIcon);
    _plainIcon->SetActive(!isShowAdIcon);
}

void SlotAbilityCard::PlayChangeThenSelectionDirection() {
    _animator->SetTrigger("Change");
    StartRoutine(PlaySelectionAfterChange());
}

engine::Routine SlotAbilityCard::PlaySelectionAfterChange() {
    // The wait lasts as long as the clip, in real time.
    co_await engine::DelayReal(_animator->ClipLength("Change"));
    OnCardAnimComplete();
    // Passing false leaves out "Select", so the card stays until TriggerSelectAnimation is called.
    // The badges are refreshed afterwards because this call hides them.
    PlaySelectionDirection(false);
    RefreshBadges();
}

void SlotAbilityCard::OnClick() {
    // Normally a card can be picked once. With the selection direction skipped, each click is
    // reported and nothing else happens, so the listener can treat it as a mere selection.
    if (isOpened && !_skipSelectionDirection) return;
    // Set before the listeners run, so a click raised from one of them can't pick the card again.
    if (!_skipSelectionDirection) isOpened = true;
    onClick.Dispatch(_ability);
    onBossAbilityCardClick.Dispatch(this);
    if (_skipSelectionDirection) return;

    Tween::Delay(this, kHighlightLinger).Unscaled().OnComplete([this] { DeactivateHighlights(); });
    PlaySelectionDirection(true);
}

void SlotAbilityCard::PlaySelectionDirection(bool triggerSelect) {
    HideBadges();
    _selectFXNormal->SetActive(!IsBreakthrough());
    _selectFXSpecial->SetActive(IsBreakthrough());

    const auto playStarArea = [this](std::string_view clip, float hold) {
        _starAnimator->SetTrigger(clip);
        return Tween::Sequence(this).ChainDelay(_starAnimator->ClipLength(clip) + hold);
    };
    // A new tower plays its own clip. Otherwise the next star is lit while one is free, and a full
    // row plays the rank-up. With three star images and one lit, the star at index 1 flies; with
    // three lit, "Ability_LevelUp" plays.
    if (PlacesTower()) {
        _selection = playStarArea("Ability_New", kHoldAfterNewTower);
    } else if (_litStars < std::ssize(_starImages)) {
        _selection = PlayStarAnimation(_litStars);
    } else {
        _selection = playStarArea("Ability_LevelUp", kHoldAfterRankUp);
    }
    _selection.Unscaled();
    if (triggerSelect) _selection.ChainCallback([this] { TriggerSelectAnimation(); });
}

// The index must be below the number of star images and have a particle system of its own.
// Progress runs evenly, and the two curves shape the movement. At a rotation value of 0.5 and two
// spins the star stands at 0.5 * 2 * 360 = 360 degrees. The particles play when the flight ends.
Tween SlotAbilityCard::PlayStarAnimation(int star) {
    const auto image = _starImages[star]->GetComponent<engine::RectTransform>();
    image->SetActive(true);
    const auto fly = [this, image](float time) {
        image->SetAnchoredPosition({0, _starPositionCurve.Evaluate(time) * _starMoveUp});
        image->GetNode()->SetLocalRotation(_starRotationCurve.Evaluate(time) * _starTotalSpins * kFullTurn);
    };
    return Tween::Sequence(this)
        .Chain(Tween::Progress(this, _starTotalDuration, fly).WithEase(engine::Ease::Linear))
        .ChainCallback([this, star] { _starParticles.at(star)->Play(); })
        .ChainDelay(_starCompleteDelay);
}

void SlotAbilityCard::TriggerSelectAnimation() {
    _animator->SetTrigger("Select");
}

void SlotAbilityCard::PlayPassedOverAnimation() {
    DeactivateHighlights();
    _animator->SetTrigger("PassedOver");
}

void SlotAbilityCard::OnLevelUpRankUp() {
    // The cached rank goes up first, so a card of rank 1 now shows 2. The stars aren't passed on,
    // which leaves them at their default.
    TowerStanding{.rank = ++_rank}.Show(txtRank, _starImages);
}

void SlotAbilityCard::OnSelectAnimComplete() {
    // The flight starts before the report, as a listener may hide the popup, and the icon's sprite
    // and position are read from the card.
    PlayFlyToSelectSkill();
    onStarAnimComplete.Dispatch();
}

Ref<Node> SlotAbilityCard::TakeFlyTarget() {
    // An explicit target serves one flight and is cleared as it is taken. Without one, the card
    // looks for its tower's slot and then for an inactive one.
    if (_explicitFlyTarget) return std::exchange(_explicitFlyTarget, {});
    const auto bar = HudTowerBar();
    if (!bar) return {};
    const Ref<Node> slot = bar->GetSlotTransform(TowerType());
    return slot ? slot : bar->GetNextInactiveSlotTransform();
}

void SlotAbilityCard::PlayFlyToSelectSkill() {
    const Ref<Node> target = TakeFlyTarget();
    // With nowhere to fly, the card lands at once, so the bar, if there is one, still receives it.
    if (!target) return LandInTowerBar(TowerType());

    const Ref<Node> flyer = UIFxManager::Spawn(ePoolUi::FX_UI_AbilityFlyObj);
    flyer->GetComponent<FXAbilityFlyFrame>()->SetSpecial(IsBreakthrough());
    // The callback holds copies and not the card, which may be hidden or reused before the icon
    // arrives. The battle is remembered too: if another one is running by then, the flyer is still
    // despawned but the new battle's bar gets no card.
    const auto arrive = [flyer, type = TowerType(), battle = RunningBattleMode()](auto&&...) {
        SoundManager::PlaySFX("SFX_SkillEquip");
        UIFxManager::Despawn(flyer);
        if (battle == RunningBattleMode()) LandInTowerBar(type);
    };
    flyer->GetComponent<FXFlyItem>()->Play(imgIcon->GetSprite(), imgIcon->Position(), target->Position(), 0, arrive,
                                           eFlyMotion::PullbackDash);
}

}  // namespace game
