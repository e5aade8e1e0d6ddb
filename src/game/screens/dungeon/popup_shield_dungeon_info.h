// The shield dungeon: a climb of floors, always shown at the highest floor that may be played. From here the player
// enters a floor, sweeps the last cleared one for its rewards, buys keys, and claims the floor rewards of the strip at
// the bottom, where a pin repeats the next special reward that lies out of sight to the right.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "game/shell/popups/popup_base.h"

namespace engine {
class GridView;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class CellItemViewCommon;
class UICurrencyView;
struct TShieldDungeonDailyReward;
struct TShieldDungeonProgressReward;
struct TStage;
struct TEnemy;

/// One floor reward of the strip, with the two halves of gauge that join it to its neighbours.
class SlotShieldDungeonProgress final : public engine::Component {
public:
    using ClaimAction = std::function<void(const TShieldDungeonProgressReward*)>;

    void Bind(engine::Binder& binder) override;

    /// The neighbours' floors are -1 at the ends of the strip.
    void SetData(const TShieldDungeonProgressReward* spec, int clearedFloor, int previousFloor, int nextFloor,
                 bool claimed, ClaimAction onClaim);
    void OnClickReward();
    bool IsClaimable() const { return _claimable; }

    static float CalcFirstRatio(int cleared, int required, int previousFloor);
    static float CalcSecondRatio(int cleared, int required, int nextFloor);

private:
    static void SetSliderRatio(const Ref<engine::Slider>& slider, float ratio);
    void EnsureCellClickable();

    Ref<CellItemViewCommon> _itemCell;
    Ref<engine::Text> _txtRequiredStage;
    Ref<engine::Slider> _sliderFirst;
    Ref<engine::Slider> _sliderSecond;
    Ref<Node> _claimedObj;
    const TShieldDungeonProgressReward* _spec = nullptr;
    bool _claimed = false;
    bool _claimable = false;
    bool _cellClickableEnsured = false;
    ClaimAction _onClaim;
};

class PopupShieldDungeonInfo final : public PopupBase {
public:
    static constexpr int kUnsetPin = std::numeric_limits<int>::min();

    void Bind(engine::Binder& binder) override;
    void Show() override;
    void OnDisable() override;

    void OnClickEnter();
    void OnClickSweep();
    void OnClickBuyEntryCurrency();
    void OnClickDungeonRule();
    void OnClickDailyReward();
    void OnClickDomeDungeonPass();
    void OnClickDomeDungeonRanking();
    void OnClickEnemyInfo();

    static int MaxStageLevel();
    static int ReachedFloor();
    static int GetChallengeableStageId();
    /// At most `maximum` of the stage's ordinary enemies, one of each look.
    static void CollectNormalEnemies(const TStage* stage, std::vector<const TEnemy*>& result, int maximum);
    /// Claims every floor reward that is due, whichever was tapped.
    void OnClaimProgressBatch(const TShieldDungeonProgressReward* tapped);

    int StageId() const { return _stageId; }
    int PinSlotIndex() const { return _pinSlotIndex; }
    bool IsPinShown() const;

private:
    void SelectStage(int floor);
    void UpdateView();
    void RefreshTitle();
    void RefreshEnter();
    void RefreshSweep();
    void RefreshEnemyPreviews();
    void FitSpriteKeepAspect(const Ref<engine::Image>& image);
    static void ApplyAnimOffset(const Ref<engine::Image>& image, int index, int total);

    void RefreshProgressGrid();
    Ref<Node> OnGetProgressItem(int index);
    void BindSlot(SlotShieldDungeonProgress& slot, int index);
    void BindPinListeners();
    void BuildSpecialIndices();
    void OnProgressScroll(Vec2 position);
    void EvaluatePin();
    int ComputePinTargetIndex();
    void BindPin(int index);
    int MaxShownItemIndex() const;
    float PinLeftViewportX() const;
    std::optional<float> SlotLeftViewportX(int index) const;
    float ViewportX(Vec2 worldPoint) const;

    Ref<engine::Text> _txtTitle;
    Ref<engine::Text> _txtFloor;
    Ref<Node> _goClear;
    Ref<engine::Text> _textCurrency;
    Ref<Node> _goEnter;
    Ref<Node> _goEnterDisable;
    Ref<Node> _goReddot;
    Ref<Node> _goBuyEntryCurrency;
    Ref<Node> _goSweep;
    std::vector<Ref<engine::Image>> _enemySlots;
    Ref<UICurrencyView> _currency;
    Ref<engine::GridView> _progressGrid;
    Ref<Node> _pinRoot;
    Ref<SlotShieldDungeonProgress> _pinSlot;
    Ref<Node> _goDomeDungeonPass;

    int _stageId = 1;
    bool _isCleared = false;
    bool _isEntering = false;
    std::vector<const TShieldDungeonProgressReward*> _progressRows;
    bool _progressGridInited = false;
    bool _pinListenersBound = false;
    std::vector<int> _specialIndices;
    int _pinSlotIndex = kUnsetPin;
    std::vector<std::optional<Vec2>> _enemySlotBoxSize;
};

/// Once a service day: the reward of the highest tier that the cleared floor has reached, and a look at the next.
class PopupShieldDungeonDailyReward final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Show() override;

    void Refresh();
    void OnClickClaim();
    const TShieldDungeonDailyReward* CurrentSpec() const { return _currentSpec; }

private:
    static void RefreshFloorText(const Ref<engine::Text>& text, const TShieldDungeonDailyReward* row);
    static void RefreshRewardCells(const std::vector<Ref<CellItemViewCommon>>& cells,
                                   const TShieldDungeonDailyReward* row);
    void RefreshClaimButton();

    Ref<engine::Text> _txtCurrentFloor;
    std::vector<Ref<CellItemViewCommon>> _currentRewardCells;
    Ref<engine::Text> _txtNextFloor;
    std::vector<Ref<CellItemViewCommon>> _nextRewardCells;
    Ref<Node> _nextInfoObj;
    Ref<Node> _maxFloorViewObj;
    Ref<Node> _btnClaimOn;
    Ref<Node> _btnClaimOff;
    Ref<Node> _claimedMarkObj;
    /// Says why there is nothing to claim yet.
    Ref<Node> _noneNote;
    const TShieldDungeonDailyReward* _currentSpec = nullptr;
};

}  // namespace game
