// The thirty-day check-in: one reward a service day, in order, and bonuses along the way for the days claimed. A
// selectable bonus is chosen from a list, before or after it is reached, and confirmed when it is claimed.
#pragma once

#include <functional>
#include <vector>

#include "game/shell/popups/popup_base.h"

namespace engine {
class GridView;
class Text;
}  // namespace engine

namespace game {

class CellItemViewCommon;
class ProgressItemSlot;
class SlotRewardItem;
class UCButton;
enum class eItem;
struct TMonthlyReward;
struct TMonthlyRewardBonus;

class MonthlyRewardDaySlot final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(int day, eItem itemId, int itemCount, bool isClaimed, bool isClaimable, std::function<void()> onClaim);
    void OnClickSlot();

private:
    Ref<engine::Text> _dayTitleText;
    Ref<engine::Text> _getableDayTitleText;
    Ref<CellItemViewCommon> _itemCell;
    Ref<Node> _checkObj;
    Ref<Node> _getableObj;
    Ref<Node> _redDotObj;
    eItem _itemId{};
    int _itemCount = 0;
    bool _claimable = false;
    std::function<void()> _onClaim;
};

class MonthlyRewardBonusItemSlot final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetBonus(const TMonthlyRewardBonus* bonus);
    void RefreshView();
    void OnClickSlot();

private:
    /// The chosen item of a selectable bonus, else the first; with its amount.
    std::pair<eItem, int> CurrentItem() const;

    Ref<CellItemViewCommon> _itemCell;
    Ref<Node> _itemIconObj;
    Ref<Node> _amountObj;
    Ref<Node> _emptyObj;
    Ref<Node> _checkObj;
    Ref<Node> _refreshBtnObj;
    const TMonthlyRewardBonus* _bonus = nullptr;
};

class PopupMonthlyReward final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Show() override;
    void OnDisable() override;

    void ClaimDay(int index);

private:
    void Prepare();
    void RefreshAll();
    void RefreshBonus();
    Ref<Node> MakeDaySlot(int index);
    void OnSecondTick();

    Ref<engine::GridView> _calendarGrid;
    Ref<engine::Text> _totalCountText;
    std::vector<Ref<ProgressItemSlot>> _bonusSliders;
    std::vector<Ref<MonthlyRewardBonusItemSlot>> _bonusItems;
    std::vector<const TMonthlyReward*> _days;
    /// The service day that the calendar shows, so that the next day's claim opens while it is open.
    int64_t _shownServiceDay = 0;
    bool _isPrepared = false;
};

class SelectProgressItemSlot final : public engine::Component {
public:
    static constexpr double LONG_PRESS_SEC = 0.25;

    void Bind(engine::Binder& binder) override;
    void Awake() override;

    void SetData(int index, eItem itemId, int count, std::function<void(int)> onClick);
    void SetSelected(bool isSelected);

private:
    void Prepare();
    void OnPressStart();
    void OnRelease();

    Ref<CellItemViewCommon> _cellView;
    Ref<Node> _selectObj;
    Ref<UCButton> _button;
    int _index = 0;
    eItem _itemId{};
    int _count = 0;
    std::function<void(int)> _onClick;
    double _pressStartTime = 0;
    bool _isPrepared = false;
};

class PopupMonthlyRewardSelectItems final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;

    void SetData(const TMonthlyRewardBonus* bonus);
    void OnClickOKBtn();
    void Select(int index);

private:
    void Prepare();
    Ref<Node> MakeItem(int index);

    Ref<engine::GridView> _itemGrid;
    const TMonthlyRewardBonus* _bonus = nullptr;
    int _selectedIndex = 0;
    bool _isPrepared = false;
};

class PopupMonthlyRewardClaimConfirm final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(const TMonthlyRewardBonus* bonus);
    void OnClickReceive();
    void OnClickReSelect();

private:
    Ref<SlotRewardItem> _rewardSlot;
    const TMonthlyRewardBonus* _bonus = nullptr;
    bool _isProcessing = false;
};

}  // namespace game
