// The pieces of the shield dungeon's build phase: its light cards, its round markers, the enemies' advantages, and the
// switch that plays the rounds for the player.
#pragma once

#include "engine/async/event.h"
#include "game/battle_ui/cards/card_face.h"

namespace engine {
class Animator;
class Toggle;
}  // namespace engine

namespace game {

class PopupInGameShieldDunGeonAbilityCardChoice;
struct TShieldDungeonBuff;

class ShieldDungeonAbilitySlot final : public CardFace {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(const TTowerAbility* ability);
    bool IsSelected() const { return _selectEffectObj->IsActiveSelf(); }
    void SetSelected(bool selected) { _selectEffectObj->SetActive(selected); }
    void SetDimmed(bool dimmed) { _dimmedObj->SetActive(dimmed); }
    void OnClickSlot() { OnClicked.Dispatch(this); }

    engine::Event<Ref<ShieldDungeonAbilitySlot>> OnClicked;

private:
    Ref<engine::Animator> _animator;
    Ref<Node> _selectEffectObj;
    Ref<Node> _dimmedObj;
};

class ShieldDungeonPageingSlot final : public engine::Component {
public:
    enum class eState { Waiting, Selecting, Completed };

    void Bind(engine::Binder& binder) override;

    void SetNumber(int number);
    void SetState(eState state);

private:
    Ref<Node> _goWaiting;
    Ref<Node> _goSelecting;
    Ref<Node> _goCompleted;
    Ref<engine::Text> _txtNumber;
};

/// An advantage as an icon, which explains itself when tapped.
class ShieldDungeonBuffButton final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetBuffInfo(const TShieldDungeonBuff* buff);
    void OnClickInfoBtn();

private:
    Ref<engine::Image> _icon;
    const TShieldDungeonBuff* _buff = nullptr;
};

/// An advantage written out.
class EnemyBuffSlot final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(const TShieldDungeonBuff* buff);

private:
    Ref<engine::Image> _icon;
    Ref<engine::Text> _txtName;
    Ref<engine::Text> _txtDesc;
};

/// While it is on, each round is chosen at random after a countdown. Touching a card switches it off.
class AutoSelectToggleBtn final : public engine::Component {
public:
    static constexpr std::string_view LOCALIZE_KEY = "UI_SHIELD_DUNGEON_AUTO_SAVE_DESE";

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnEnable() override;

private:
    /// Starts the countdown afresh if the switch is on, and else ends it.
    void Restart();
    engine::Routine AutoRoutine();

    Ref<engine::Toggle> _toggle;
    Ref<engine::Text> _txtCountdown;
    Ref<PopupInGameShieldDunGeonAbilityCardChoice> _popup;
    int _countdownSeconds = 3;
    engine::RoutineHandle _routine;
};

}  // namespace game
