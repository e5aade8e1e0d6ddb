// The star board of the live event: a ring of rewards, some of them the jackpot, that a cursor runs round. Each draw is
// decided, granted and saved on the spot; only then does the cursor run and stop on what was won. Beside the board are
// the season's number of draws with its milestones, the lucky count that promises a jackpot, and the season's clock.
#pragma once

#include <set>
#include <vector>

#include "engine/async/task.h"
#include "game/economy/events/event_scheduler.h"
#include "game/economy/items/reward_bundle.h"
#include "game/screens/event/astral_vow_rules.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace game {

class AstralVowEvent;
class ProgressItemSlot;
class SlotRewardItem;
struct TAstralVow;
struct TEventMilestoneReward;

/// One place on the board: its jackpot marking, the cursor's light, and the burst when it is won.
class AstralBoardSlot final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetSpecial(bool isOn) const;
    void SetActiveEffect(bool isOn) const;
    void SetGetFx(bool isOn) const;

private:
    Ref<Node> _specialEffect;
    Ref<Node> _activeEffect;
    Ref<Node> _getFx;
};

/// The season's end: the panel unfolds, and only then can it be tapped away.
class EndPanelScaleAnim final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;

private:
    void OnAppearComplete() const;

    Ref<Node> _scaleTarget;
    Ref<Node> _clickArea;
    float _duration = 0.4f;
};

class PopupEventAstralVow final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Show() override;
    void OnDisable() override;

    void OnClickDraw1();
    void OnClickDraw5();
    void OnClickOpenShop();
    void OnClickOpenInfo();
    void OnClickCloseEnded();
    void OnSkipToggleChanged(bool isOn) { _skipAnim = isOn; }

    bool IsPlaying() const { return _isPlaying; }
    int FixedSeason() const { return _fixedSeason; }

private:
    static AstralVowEvent& Event();

    void InitEvent();
    void SplitBoardItems();
    void InitBoardSlots();
    int GetSlotIndex(const TAstralVow* row) const;

    engine::Task<> Draw1(bool isFree);
    engine::Task<> Draw5();
    const TAstralVow* DrawOnceData(RewardBundle& bundle);
    static bool BlockIfOffline();

    engine::Task<> RunGachaAnim(std::vector<int> slots, RewardBundle bundle);
    engine::Task<> PresentDraw(std::vector<int> slots, RewardBundle bundle);
    engine::Task<> PlayRouletteOnce(int target, std::set<int>* reached);
    void MoveCursor(int& cursor, int count, const std::set<int>& reached) const;
    void CelebrateWin(int slot) const;
    void ResetAllActiveEffect() const;

    void RefreshAfterGacha();
    void RefreshTotalGachaCount();
    void RefreshProgressSlots() { InitProgressSlots(); }
    void InitProgressSlots();
    void ClaimMilestone(const TEventMilestoneReward* milestone);
    void RefreshDraw1Button();
    void UpdateCountdown();
    void RefreshNextFreeDraw(base::DateTime now, bool force);
    void ShowPrices();

    Ref<engine::Text> _luckyStackText;
    Ref<engine::Text> _countdownText;
    Ref<engine::Text> _totalGachaCountText;
    Ref<engine::Text> _nextFreeDrawText;
    Ref<engine::Text> _gachaDraw1PriceText;
    Ref<engine::Text> _gachaDraw5OriginalPriceText;
    Ref<engine::Text> _gachaDraw5DiscountedPriceText;
    /// How much five draws save on five single ones; hidden when they save nothing.
    Ref<engine::Text> _discountText;
    /// Says at how many stars the jackpot is certain.
    Ref<engine::Text> _pityText;
    std::vector<Ref<SlotRewardItem>> _boardSlots;
    std::vector<Ref<AstralBoardSlot>> _boardEffects;
    std::vector<Ref<ProgressItemSlot>> _progressSlots;
    Ref<Node> _draw1FreeObj;
    Ref<Node> _draw1CostObj;
    Ref<Node> _freeDrawTimerObj;
    Ref<Node> _blockPanel;
    Ref<Node> _endPanel;
    Ref<engine::Toggle> _skipAnimToggle;

    float _step1StartInterval = 0.12f;
    int _step1MoveCount = 3;
    float _step1RateMin = 0.7f;
    float _step1RateMax = 0.9f;
    float _step2TotalTime = 0.4f;
    float _step3StartInterval = 0.09f;
    float _step3RateMin = 1.2f;
    float _step3RateMax = 1.5f;
    float _postRouletteDelay = 0.15f;
    float _resultPopupDelay = 0.5f;

    std::vector<const TAstralVow*> _specialItems;
    std::vector<const TAstralVow*> _normalItems;
    std::vector<const TAstralVow*> _boardItems;
    AstralVowOptions _options;
    bool _isPlaying = false;
    bool _skipAnim = false;
    bool _redrawRequested = false;
    SeasonInfo _fixedSeasonInfo;
    int _fixedSeason = 0;
};

}  // namespace game
