/*
 * Shows the pieces of the shield dungeon's build phase and passes taps on to the popup that runs
 * it. The cards, markers and buff views just display what they are given, and they keep or use
 * pointers to data rows, which must therefore stay alive. The auto-select switch has a course of
 * its own: a change of round or of the switch restarts its countdown, and at zero it asks the
 * popup to choose and confirm.
 */
#include "game/battle_ui/cards/shield_dungeon_slots.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle_ui/battle_views.h"
#include "game/battle_ui/popups/popup_in_game_shield_dungeon_ability_card_choice.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/stage_rows.h"

namespace game {

QS_COMPONENT(ShieldDungeonAbilitySlot);
QS_COMPONENT(ShieldDungeonPageingSlot);
QS_COMPONENT(ShieldDungeonBuffButton);
QS_COMPONENT(EnemyBuffSlot);
QS_COMPONENT(AutoSelectToggleBtn);

void ShieldDungeonAbilitySlot::Bind(engine::Binder& binder) {
    CardFace::Bind(binder);
    binder.Link("animator", _animator);
    binder.Link("selectEffectObj", _selectEffectObj);
    binder.Link("dimmedObj", _dimmedObj);
    binder.Handler("OnClickSlot", &ShieldDungeonAbilitySlot::OnClickSlot);
}

// Needs a real row; unlike the battle's ability cards, this slot can't be emptied with null.
void ShieldDungeonAbilitySlot::SetData(const TTowerAbility* ability) {
    ShowFace(*ability);
    RefreshBadges();
    _animator->Rebind();
}

void ShieldDungeonPageingSlot::Bind(engine::Binder& binder) {
    binder.Link("goWaiting", _goWaiting);
    binder.Link("goSelecting", _goSelecting);
    binder.Link("goCompleted", _goCompleted);
    binder.Link("txtNumber", _txtNumber);
}

void ShieldDungeonPageingSlot::SetNumber(int number) {
    _txtNumber->SetText(std::to_string(number));
}

void ShieldDungeonPageingSlot::SetState(eState state) {
    // Each marker is compared with the same state, so exactly one is on for any of the three
    // values.
    _goWaiting->SetActive(state == eState::Waiting);
    _goSelecting->SetActive(state == eState::Selecting);
    _goCompleted->SetActive(state == eState::Completed);
}

void ShieldDungeonBuffButton::Bind(engine::Binder& binder) {
    binder.Link("icon", _icon);
    binder.Handler("OnClickInfoBtn", &ShieldDungeonBuffButton::OnClickInfoBtn);
}

void ShieldDungeonBuffButton::SetBuffInfo(const TShieldDungeonBuff* buff) {
    _buff = buff;
    ShowIcon(_icon, buff->icon);
}

void ShieldDungeonBuffButton::OnClickInfoBtn() {
    // A tap before SetBuffInfo has given it a row does nothing.
    if (_buff) ToggleTooltip(*this, "", DungeonBuffDescription(*_buff));
}

void EnemyBuffSlot::Bind(engine::Binder& binder) {
    binder.Link("icon", _icon);
    binder.Link("txtName", _txtName);
    binder.Link("txtDesc", _txtDesc);
}

void EnemyBuffSlot::SetData(const TShieldDungeonBuff* buff) {
    ShowIcon(_icon, buff->icon);
    // The name is looked up by row index: index 3 uses the key DOME_DUNGEON_BUFF_NAME_3.
    _txtName->SetKey(base::Format("DOME_DUNGEON_BUFF_NAME_{0}", buff->index));
    // The description is passed as a function holding the row's pointer, so the row must live as
    // long as the text may call it.
    _txtDesc->SetSource([buff] { return DungeonBuffDescription(*buff); });
}

void AutoSelectToggleBtn::Bind(engine::Binder& binder) {
    binder.Link("toggle", _toggle);
    binder.Link("txtCountdown", _txtCountdown);
    binder.Field("countdownSeconds", _countdownSeconds);
}

void AutoSelectToggleBtn::Awake() {
    // The component has to sit below the popup, as the result is used without a check.
    _popup = GetComponentInParent<PopupInGameShieldDunGeonAbilityCardChoice>();
    // Switching the toggle off raises onValueChanged, which runs Restart and so ends the
    // countdown.
    _popup->OnUserSlotClicked.AddListener(this, [this] { _toggle->SetOn(false); });
    _popup->OnRoundChanged.AddListener(this, &AutoSelectToggleBtn::Restart);
    _toggle->onValueChanged.AddListener(this, &AutoSelectToggleBtn::Restart);
}

void AutoSelectToggleBtn::OnEnable() {
    // Each opening starts switched off. The change is silent because Restart is called right after
    // it.
    _toggle->SetOnWithoutNotify(false);
    Restart();
}

void AutoSelectToggleBtn::Restart() {
    // The old routine is stopped first, so two countdowns can't run side by side and choose twice.
    _routine.Stop();
    _txtCountdown->SetActive(_toggle->IsOn());
    if (_toggle->IsOn()) _routine = StartRoutine(AutoRoutine());
}

engine::Routine AutoSelectToggleBtn::AutoRoutine() {
    // The countdown doesn't begin until the popup can accept a choice.
    co_await engine::WaitUntil([this] { return _popup->CanAutoSelect(); });
    // With 3 seconds the text reads 3, 2 and 1 for a second each, then 0 as the choice is made.
    // The routine then ends; the next round starts a new one through OnRoundChanged.
    for (int seconds = _countdownSeconds; seconds > 0; --seconds) {
        _txtCountdown->SetText(Localize(LOCALIZE_KEY, seconds));
        co_await engine::DelayReal(1);
    }
    _txtCountdown->SetText(Localize(LOCALIZE_KEY, 0));
    _popup->AutoSelectRandomAndConfirm();
}

}  // namespace game
