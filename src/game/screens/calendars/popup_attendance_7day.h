// The beginner's week: a tab for each of seven days, the chosen day's missions, and the points that they earn on a
// gauge of milestone rewards. Claimed points fly into the total before the gauge moves.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Button;
class GridView;
class Image;
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ProgressItemSlot;
class UICustomSlider;
struct TAttendance7Day;
struct TAttendance7DayMilestone;

// One day's tab. It works nothing out itself: the popup decides on selection, lock and badge and
// passes them to SetState.
class Attendance7DayTab final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    // Needed before the first click; a later call replaces the day and the callback.
    void Init(int day, std::function<void(int)> onClick);
    void SetState(bool isSelected, bool isUnlocked, bool hasBadge);

private:
    Ref<engine::Button> _button;
    Ref<engine::Text> _dayText;
    Ref<Node> _selectedObj;
    Ref<Node> _deselectedObj;
    Ref<Node> _lockObj;
    Ref<Node> _redDot;
    int _day = 0;
    std::function<void(int)> _onClick;
};

// One mission's row, filled anew by SetData whenever the list draws it. Clicks report the
// mission's id, and a claim also hands over the icon's node as the starting point of the flight.
class Attendance7DayMissionCell final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(int missionId, int point, std::string name, int64_t progress, int64_t target, bool isClaimable,
                 bool isClaimed, std::function<void(int)> onGoto, std::function<void(int, Ref<Node>)> onClaim);
    Ref<Node> IconRect() const { return _icon; }

private:
    void OnClickGoto();
    void OnClickClaim();

    Ref<Node> _icon;
    Ref<engine::Text> _pointBadge;
    Ref<engine::Text> _nameText;
    Ref<engine::Slider> _progressBar;
    Ref<engine::Text> _progressText;
    Ref<Node> _gotoButton;
    Ref<Node> _claimButton;
    Ref<Node> _checkObj;
    int _missionId = 0;
    std::function<void(int)> _onGoto;
    std::function<void(int, Ref<Node>)> _onClaim;
};

// Holds only the state of the view: the chosen day, the order of the missions and the number on
// the gauge. Points and claims are kept by PlayerAttendance7Day and read from there on each draw.
class PopupAttendance7Day final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Show() override;
    void OnDisable() override;

    void OnSelectDay(int day);
    void OnClickMissionGoto(int missionId);
    void OnClickMissionClaim(int missionId, Ref<Node> from);
    void OnClaimMilestone(const TAttendance7DayMilestone& row);
    // The first day, however many are unlocked.
    static int GetDefaultSelectedDay() { return 1; }
    /// The milestone gauge, from 0 to 1, for a number of points.
    static float GaugeValue(int points);
    void RefreshMissionList();

    int SelectedDay() const { return _selectedDay; }

private:
    void Prepare();
    void RefreshAll();
    void RefreshDayTabs();
    void RefreshMilestones();
    void BindMilestones(int points);
    void RebuildMissionList();
    void ScrollToTop();
    Ref<Node> MakeMissionCell(int index);
    void FlyPoints(Ref<Node> from);
    void FillGauge();
    void OnSecondTick();

    std::vector<Ref<ProgressItemSlot>> _milestoneSlots;
    Ref<engine::Text> _pointText;
    Ref<engine::Slider> _pointGauge;
    Ref<Node> _currencyIcon;
    Ref<engine::Image> _flyIcon;
    Ref<engine::ParticleSystem> _arriveEffect;
    std::vector<Ref<Attendance7DayTab>> _dayTabs;
    Ref<engine::GridView> _missionList;

    int _selectedDay = 1;
    // The unlocked day that OnSecondTick last saw; a difference triggers a redraw.
    int _lastUnlockedDay = 0;
    // True from a mission claim until the gauge's tween completes. Meanwhile refreshes leave
    // _displayedPoints alone.
    bool _animatingClaim = false;
    // The number on the gauge, which trails the real total during a claim.
    int _displayedPoints = 0;
    engine::Tween _fillTween;
    // The selected day's rows in display order; the list's indices refer to this. Not owned: they
    // point into the spec table.
    std::vector<const TAttendance7Day*> _curMissions;
    // Sorted by Order, with entry k for slot k. Filled by Show, and not owned either.
    std::vector<const TAttendance7DayMilestone*> _milestones;
    bool _isPrepared = false;
};

}  // namespace game
