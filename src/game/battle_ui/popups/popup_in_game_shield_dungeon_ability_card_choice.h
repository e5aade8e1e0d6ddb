// The shield dungeon's build phase. It shows what the floor holds, and then deals a fixed number of rounds, of which
// the player takes two cards each. The waves start when it has closed, so it leaves the time scale alone.
#pragma once

#include "game/battle_ui/cards/card_offers.h"

namespace engine {
class Text;
}

namespace game {

class EnemyBuffSlot;
class EnemyInfoButton;
class SelectTowerView;
class ShieldDungeonAbilitySlot;
class ShieldDungeonBuffButton;
class ShieldDungeonPageingSlot;
struct TEnemy;

class PopupInGameShieldDunGeonAbilityCardChoice final : public CardChoicePopup {
public:
    static constexpr int SELECT_COUNT = 2;
    static constexpr int MAX_REFRESH_COUNT = 1;
    static constexpr int STEP_EXTRA_ACTIVE_INDEX = 1;
    /// How long an automatic selection is on show before it is taken.
    static constexpr float AUTO_SELECT_SHOW_SEC = 0.7f;

    void Bind(engine::Binder& binder) override;
    void Show() override;
    void Hide() override;

    void OnClickNextStep();
    void OnClickRerollBtn();
    void OnClickGetBtn();

    bool CanAutoSelect() const {
        return IsActiveAndEnabled() && !IsHiding() && !_isFinished && !_autoConfirm.IsRunning();
    }
    void AutoSelectRandomAndConfirm();

    /// The player has touched a card or taken a selection.
    engine::Event<> OnUserSlotClicked;
    engine::Event<> OnRoundChanged;

private:
    /// The floor's ordinary enemies, one for each portrait.
    static std::vector<const TEnemy*> CollectStageEnemyKinds();
    void ShowFloor();
    void RefreshStepViews();

    void StartAbilitySelection();
    void BuildPaging(int count);
    void UpdatePaging();
    void DrawRound();
    void OnSlotClicked(Ref<ShieldDungeonAbilitySlot> slot);
    bool HasFullSelection() const { return std::ssize(_selectedSlots) >= _neededCount; }
    void RefreshSelectUI(bool isAutomatic = false);
    void TakeSelection();
    engine::Routine AutoConfirmAfterShowRoutine();
    engine::Routine HideAfterDelayRoutine();

    std::vector<Ref<EnemyInfoButton>> _enemyInfoSlots;
    std::vector<Ref<ShieldDungeonBuffButton>> _buffSlots;
    std::vector<Ref<EnemyBuffSlot>> _enemyBuffSlots;
    std::vector<Ref<Node>> _stepViews;
    Ref<Node> _stepExtraObj;
    std::vector<Ref<ShieldDungeonAbilitySlot>> _abilitySlots;
    Ref<Node> _adBtn;
    Ref<Node> _getBtn;
    Ref<Node> _getBtnOn;
    Ref<Node> _getBtnOff;
    Ref<engine::Text> _txtSelectCount;
    Ref<engine::Text> _txtRefreshCount;
    Ref<SelectTowerView> _hasTowerView;
    Ref<Node> _pageingRoot;
    std::vector<Ref<ShieldDungeonPageingSlot>> _pageingSlots;
    float _finalHideDelay = 0.8f;

    int _currentStep = 0;
    int _totalRounds = 0;
    int _currentRound = 0;
    /// Fewer than two only when there are no more to be had.
    int _neededCount = 0;
    bool _isFinished = false;
    std::vector<Ref<ShieldDungeonAbilitySlot>> _selectedSlots;
    engine::RoutineHandle _autoConfirm;
};

}  // namespace game
