// A dungeon's stages, one page each: its modifiers for both sides, its boss, what it still asks of the player, and
// the keys. Entering spends a key and starts that stage's battle.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/gamedata/battle_enums.h"
#include "game/gamedata/lobby_enums.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Text;
}

namespace game {

class UICurrencyView;
class UILobbyUnitPreview;
enum class eItem;
enum class eOption;
enum class eStat;
struct TEnemy;
struct TGimmick;
struct TStage;

class PopupDungeonInfo final : public PopupBase {
public:
    using PopupBase::Show;

    void Bind(engine::Binder& binder) override;

    /// The opener's second step, after PopupManager::Show.
    void Show(eStageType stageType);
    void SelectStage(int stage);
    void OnClickPrevStage() { SelectStage(_stageId - 1); }
    void OnClickNextStage() { SelectStage(_stageId + 1); }
    void OnClickEnemyInfo();
    void OnClickEnter();

    static eItem EntryCurrency(eStageType stageType);
    static eOption EntryCurrencyResetOption(eStageType stageType);
    static int GetChallengeableStageId(eStageType stageType);
    static int GetInitialStageId(eStageType stageType);
    /// The lines of what the stage still asks for; empty when it is open.
    static std::string BuildLockMessage(eStageType stageType, int stage);
    static const TEnemy* FindBossEnemy(const TStage* stage);

    int StageId() const { return _stageId; }
    bool IsLocked() const { return _isLocked; }
    bool IsEntering() const { return _isEntering; }

private:
    void CollectLockState();
    void CollectGimmick();
    void UpdateView();
    void RefreshTitle();
    void RefreshClearState();
    static void RefreshStatTexts(const std::vector<Ref<engine::Text>>& texts, std::string_view key,
                                 std::span<const eStat> types, std::span<const float> values);
    void RefreshNavigation();
    void RefreshLock();
    void RefreshEnter();
    void RefreshBossPreview();
    static int ReachedStage(eStageType stageType);

    Ref<engine::Text> _txtTitle;
    Ref<engine::Text> _txtStage;
    Ref<Node> _goClear;
    std::vector<Ref<engine::Text>> _txtAllyStats;
    std::vector<Ref<engine::Text>> _txtEnemyStats;
    Ref<engine::Text> _textCurrency;
    Ref<Node> _goEnter;
    Ref<Node> _goEnterDisable;
    Ref<Node> _goReddot;
    Ref<Node> _btnPrev;
    Ref<Node> _btnNext;
    Ref<UILobbyUnitPreview> _bossPreview;
    Ref<UICurrencyView> _currency;
    Ref<Node> _goLockDungeon;
    Ref<engine::Text> _txtLockDungeon;

    eStageType _stageType = eStageType::EQUIP_DUNGEON;
    int _stageId = 1;
    bool _isCleared = false;
    bool _isLocked = false;
    std::string _lockMessage;
    bool _isEntering = false;
    const TGimmick* _gimmick = nullptr;
};

}  // namespace game
