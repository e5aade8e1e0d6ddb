// The result of a shield-dungeon floor. For a key the player goes straight on to the next floor, or tries this one
// again, and a switch can do so by itself.
#pragma once

#include "game/battle_ui/results/battle_result_popup.h"

namespace game {

class CountdownToggleButton;

class PopupInGameShieldDunGeonResult final : public BattleResultPopup {
public:
    enum class NextStageResult { Started, MaxFloor, NoCurrency };

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Show() override;
    void OnDisable() override;

    void OnClickBack();
    void OnClickNextStage() { TryGoNextStage(/*allowBuyPrompt=*/true); }
    NextStageResult TryGoNextStage(bool allowBuyPrompt);

private:
    void UpdateView() override;
    void RefreshEntryCurrency();
    void EnterFloor(int floor);
    static void PromptBuyEntryCurrency();
    static bool CanStartAutoNextStage();
    void OnAutoNextStage();

    Ref<engine::Text> _txtNextButton;
    Ref<engine::Text> _txtEntryCurrency;
    Ref<Node> _goNext;
    Ref<Node> _goNextDisable;
    Ref<CountdownToggleButton> _autoToggle;
    /// The player is leaving, one way or the other.
    bool _isRestarting = false;
};

}  // namespace game
