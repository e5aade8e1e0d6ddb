/*
 * Turns the battle's kill counts into a level gauge, runs the clock and sets the game speed. Each
 * count arrives in UpdateView; one that signals a new level starts a chain of fill, punch and
 * hold, and ReleaseLevelUp at its end lets the battle open its cards. Counts that arrive during
 * the chain are only stored, and drawn when it ends. For speed, RefreshTimeScales works out the
 * two scales and ApplySpeed puts one in force, so the first has to run before the second.
 */
#include "game/battle_ui/hud/ui_in_game_top.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "framework/module/time_system.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/units/acter.h"
#include "game/battle_ui/battle_views.h"
#include "game/battle_ui/hud/boss_hp_slider.h"
#include "game/battle_ui/hud/hud_area.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/spec_extension.h"
#include "game/gamedata/stage.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_stage.h"
#include "game/screens/offers/popup_premium_offer.h"
#include "game/shell/effects/text_bounce_effect.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/widgets/ui_conditional_button.h"
#include "game/shell/widgets/ui_custom_slider.h"
#include "platform/platform.h"

namespace game {
namespace {

constexpr Vec2 kGaugePunch{0.03f, 0.08f};
constexpr float kGaugePunchSeconds = 0.35f;
/// How long the full gauge is shown before the cards come.
constexpr float kGaugeHoldSeconds = 0.5f;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

std::string_view ModeLabelKey(eStageType type) {
    switch (type) {
        case eStageType::ELITE: return "UI_INGAME_Elite";
        case eStageType::EQUIP_DUNGEON: return "UI_INGAME_EquipDungeon";
        case eStageType::SHIELD_DUNGEON: return "UI_INGAME_ShieldDungeon";
        default: return "UI_INGAME_Normal";
    }
}

int FirstUnclearedStage(eStageType type) {
    const PlayerStage& progress = *PDManager::Data().Stage;
    switch (type) {
        case eStageType::ELITE: return progress.EliteClearedStage;
        case eStageType::EQUIP_DUNGEON: return progress.EquipDungeonClearedStage;
        case eStageType::SHIELD_DUNGEON: return progress.ShieldDungeonClearedStage;
        default: return progress.NormalClearedStage;
    }
}

}  // namespace

QS_COMPONENT(UIInGameTop);

void UIInGameTop::Bind(engine::Binder& binder) {
    binder.Link("enterAreas", _enterAreas);
    binder.Link("bossHPSlider", bossHPSlider);
    binder.Link("sliderAmount", sliderAmount);
    binder.Link("waveTextBounce", _waveTextBounce);
    binder.Link("gameTimerText", gameTimerText);
    binder.Link("stageText", stageText);
    binder.Link("buttonScaleUp", buttonScaleUp);
    binder.Link("buttonTarget", buttonTarget);
    binder.Link("pauseButton", _pauseButton);
    binder.Handler("OnClickScaleUp", &UIInGameTop::OnClickScaleUp);
    binder.Handler("OnClickPause", &UIInGameTop::OnClickPause);
    binder.Handler("OnClickCardList", &UIInGameTop::OnClickCardList);
    binder.Handler("OnClickEliteLockButton", &UIInGameTop::OnClickEliteLockButton);
}

void UIInGameTop::Init() {
    bossHPSlider->Reset();
    InitGauge();
    _gameTime = 0;
    DrawTimer();

    RefreshTimeScales();
    // Without a stored choice the wish is for boost. A wish that is not allowed now falls back to
    // the base speed but stays stored, since only ChooseSpeed writes it.
    const bool wantsBoost = platform::Prefs().GetInt(PREFS_KEY_BOOST_SPEED, kBoostSpeed) == kBoostSpeed;
    ApplySpeed(wantsBoost && CanUseBoostSpeed() ? kBoostSpeed : kBaseSpeed);

    // Both values are copied, so the label keeps this battle's stage whatever the facade holds
    // later. The key is a view of a string literal, which lives as long as the program.
    stageText->SetSource([key = ModeLabelKey(Facade::CurrentStageType), stage = *Facade::CurrentStage] {
        return base::Format("{0} {1}", Localize(key), stage);
    });
    buttonTarget->SetState(false);
    // Looks at the progress in normal stages, whatever type of stage is being played.
    _pauseButton->SetActive(FirstUnclearedStage(eStageType::NORMAL) > 1);
}

void UIInGameTop::PlayEnterAnimation() {
    for (const auto& area : _enterAreas) area->SlideIn();
}

void UIInGameTop::Update() {
    // The clock stops with the battle, so GameTime then keeps the final time.
    if (!RunningBattleMode() || HasBattleEnded()) return;
    _gameTime += Time::DeltaTime();
    // The text is rebuilt once a second, not in every frame.
    if (static_cast<int>(_gameTime) != _lastDisplayedSeconds) DrawTimer();
}

void UIInGameTop::DrawTimer() {
    const int seconds = _lastDisplayedSeconds = static_cast<int>(_gameTime);
    // Hours are dropped: 3725 seconds give 62 minutes, shown as 02:05.
    gameTimerText->SetText(
        base::Format("{0:00}:{1:00}", seconds / kSecondsPerMinute % kMinutesPerHour, seconds % kSecondsPerMinute));
}

void UIInGameTop::InitGauge() {
    // A hold left from an earlier battle would release cards in this one.
    _gaugeHold.Stop();
    // Must come before the UpdateView below: against an old count, its 0 would look like a gained
    // level and start a fill.
    _prevCur = _pendingCur = _pendingMax = 0;
    _isGaugeFillInProgress = false;
    sliderAmount->SetTween(true);

    const std::vector<TWave>& waves = InGameManager::Inst()->Stage()->waves;
    _maxLevel = static_cast<int>(waves.size());
    // Finds the lowest wave number, so the rows need not be sorted. A stage without waves starts
    // with 0 needed.
    const auto first = std::min_element(waves.begin(), waves.end(), [](auto& a, auto& b) { return a.wave < b.wave; });
    UpdateView(0, first == waves.end() ? 0 : first->enemy_count);
    InGameManager::Inst()->OnTameEnemyKill().AddListener(this, &UIInGameTop::UpdateView);
}

void UIInGameTop::UpdateView(int cur, int max) {
    // After 9 of 10, a count of 2 of 15 is lower and so means a new level. The previous count is
    // replaced even during a fill, so the next comparison is with the newest one.
    const bool hasWrapped = cur < std::exchange(_prevCur, cur);
    _pendingCur = cur;
    _pendingMax = max;
    // The running chain will draw the stored values. A further level gained meanwhile gets no fill
    // of its own.
    if (_isGaugeFillInProgress) return;

    if (hasWrapped) {
        _isGaugeFillInProgress = true;
        // Runs the gauge to its end first, so the player sees it full; the real count, such as 2
        // of 15, waits in the pending fields.
        return sliderAmount->SetValue(max, max, false, 1, [this] { OnGaugeFillComplete(); });
    }
    DrawGauge(cur, max);
    // At the last level the text bounces at every count, as the gauge itself no longer moves.
    if (cur >= max || IsAtLastLevel()) _waveTextBounce->Play();
}

bool UIInGameTop::IsAtLastLevel() const {
    // The number of wave rows is the highest level.
    return Facade::InGameData()->Level >= _maxLevel;
}

void UIInGameTop::DrawGauge(int cur, int max) {
    // At the last level the gauge is held full. Before that, the label names the level being
    // worked towards, one above the current.
    sliderAmount->SetValue(IsAtLastLevel() ? max : cur, max);
    sliderAmount->Text()->SetText(IsAtLastLevel() ? Localize("UI_INGAME_LEVEL_MAX")
                                                  : Localize("UI_INGAME_LEVEL", Facade::InGameData()->Level + 1));
}

void UIInGameTop::OnGaugeFillComplete() {
    // Unscaled, so the punch and the hold take the same time at either game speed. The punch of
    // 0.35 seconds is over before the hold of 0.5 ends.
    engine::Tween::PunchScale(sliderAmount->GetNode(), kGaugePunch, kGaugePunchSeconds).Unscaled();
    _waveTextBounce->Play();
    _gaugeHold = engine::Tween::Delay(this, kGaugeHoldSeconds).Unscaled().OnComplete([this] { ReleaseLevelUp(); });
}

void UIInGameTop::ReleaseLevelUp() {
    // Lowered before the redraw and the cards, so that later counts are drawn directly again. The
    // gauge already shows the new level when the cards open.
    _isGaugeFillInProgress = false;
    DrawGauge(_pendingCur, _pendingMax);
    if (const auto mode = RunningBattleMode()) mode->FlushPendingLevelUpPopups();
}

void UIInGameTop::ShowBossHP(Ref<EnemyBoss> boss) {
    bossHPSlider->Register(boss);
}

void UIInGameTop::HideBossHP(Ref<EnemyBoss> boss) {
    bossHPSlider->Unregister(boss);
}

bool UIInGameTop::CanUseBoostSpeed() {
    // A stage below the stored progress of its own type may be boosted: progress 7 allows stage 6
    // but not stage 7. Special premium and the inspection mode lift that limit.
    return SpecCall::IsIapInspection() || Facade::CurrentStage < FirstUnclearedStage(Facade::CurrentStageType) ||
           PDManager::IsSpecialPremium();
}

void UIInGameTop::RefreshTimeScales() {
    const double boost = SpecCall::Option(eOption::GAME_BOOST_SPEED);
    // The privilege only switches the premium speed on: its value is not the speed.
    _isPremiumBoost = boost < SpecExtension::GetActivePrivilegeValue(Facade::Spec()->TPrivilege(), "StageSpeed");
    _timeScales[kBaseSpeed] = static_cast<float>(SpecCall::Option(eOption::GAME_BASE_SPEED));
    // The test above is strict: with a boost of 1.5, a privilege value of 2 selects the premium
    // speed and one of 1.5 does not.
    _timeScales[kBoostSpeed] =
        static_cast<float>(_isPremiumBoost ? SpecCall::Option(eOption::GAME_BOOSTER_SPEED_PREMIUM) : boost);
}

void UIInGameTop::ApplySpeed(Speed speed) {
    _timeScaleIdx = speed;
    const float scale = _timeScales[speed];
    // The scale is kept in the battle's data as well as in the time system, and both have to
    // change together.
    Facade::InGameData()->TimeScale = scale;
    framework::TimeSystem::Inst()->SetTimeScale(framework::eTimeScale::GAME_SPEED, scale);

    // Compares the scales, not the index, so a boost equal to the base speed is shown as not
    // boosted.
    const bool isBoosted = !base::Approximately(scale, _timeScales[kBaseSpeed]);
    buttonScaleUp->SetState(isBoosted, isBoosted && _isPremiumBoost);
    // Shown relative to the base: a base of 1.2 and a boost of 1.8 read as x1.5. The base scale
    // must not be 0.
    buttonScaleUp->SetValueText(base::Format("x{0:0.#}", scale / _timeScales[kBaseSpeed]));
}

void UIInGameTop::ChooseSpeed(Speed speed) {
    platform::Prefs().SetInt(PREFS_KEY_BOOST_SPEED, speed);
    ApplySpeed(speed);
}

void UIInGameTop::OnClickScaleUp() {
    // Asked again at each click, since a purchase may have changed the answer since Init.
    if (!CanUseBoostSpeed()) return ShowPremiumOffer();
    ChooseSpeed(_timeScaleIdx == kBaseSpeed ? kBoostSpeed : kBaseSpeed);
}

void UIInGameTop::ShowPremiumOffer() {
    const auto offer = PopupManager::Show<PopupPremiumOffer>(ePopupType::PREMIUM_OFFER);
    // Pauses only once the offer is open, because its closing is what resumes the battle.
    if (!offer) return;
    SetBattlePaused(true);
    offer->AddInstantCloseAction([self = Ref(this)] {
        // The offer may close after this bar has gone, so the reference is tested first.
        if (self) self->OnPremiumOfferClosed();
    });
    offer->SetAppEventTrigger("click", "currency_short");
    offer->SetData();
}

void UIInGameTop::OnPremiumOfferClosed() {
    // Resumes in every case, bought or not. The boost follows only if the battle still runs and is
    // now allowed to use it.
    SetBattlePaused(false);
    if (!RunningBattleMode() || HasBattleEnded() || !CanUseBoostSpeed()) return;
    // A purchase can change the privilege, so the scales from Init may be out of date.
    RefreshTimeScales();
    ChooseSpeed(kBoostSpeed);
}

void UIInGameTop::OnClickPause() {
    PopupManager::Show(ePopupType::INGAME_OPTION);
}

void UIInGameTop::OnClickCardList() {
    PopupManager::Show(ePopupType::INGAME_CARD_LIST);
}

void UIInGameTop::OnClickEliteLockButton() {
    const auto units = InGameManager::Inst()->Towers();
    // Switches off only if every unit has the lock; with three of four locked, the click locks all
    // four. With no units, all_of is true and the button goes off.
    const bool isOn = !std::all_of(units.begin(), units.end(), [](auto& unit) { return unit->IsEliteLockEnabled; });
    for (const Ref<Acter>& unit : units) {
        unit->IsEliteLockEnabled = isOn;
        // Drops the current target in both directions, so that no unit keeps one picked under the
        // old setting.
        unit->SetTargetEnemy({});
    }
    buttonTarget->SetState(isOn);
    if (isOn) ToastManager::ShowKey("Toast_Target_Boss_And_Elite");
}

}  // namespace game
