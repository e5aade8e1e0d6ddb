// The panel of one pass: its levels in a list, each with a reward on up to three tracks, the shop slots that open the
// paid tracks, the season's remaining time, and the parts that show the level and the experience.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/economy/passes/pass_data.h"
#include "game/gamedata/lobby_enums.h"
#include "game/prelude.h"
#include "game/shell/widgets/dynamic_scroller.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class CellItemViewCommon;
class ItemShopSlot;
class RewardBundle;
class RewardData;
struct TPassLevel;

using PassClaimCallback = std::function<void(ePassTrack track, int level)>;

/// The rewards of one level on one track.
class PassTrackSlot final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void Init(PassClaimCallback onClaim) { _onClaim = std::move(onClaim); }
    void SetData(int level, const TPassLevel& row, ePassSlotState state, bool unreached);
    void BindRewards(const TPassLevel& row);
    void ApplyState(ePassSlotState state, bool unreached);
    ePassTrack Track() const { return _track; }
    ePassSlotState State() const { return _state; }

private:
    void OnClickReward(std::optional<RewardData> entry);

    ePassTrack _track = ePassTrack::FREE;
    Ref<Node> _goRoot;
    std::vector<Ref<CellItemViewCommon>> _rewardItems;
    std::vector<Ref<Node>> _goClaimedSlots;
    Ref<Node> _goDimmed;
    std::vector<Ref<Node>> _goLocked;
    int _level = 0;
    ePassSlotState _state = ePassSlotState::NONE;
    PassClaimCallback _onClaim;
};

/// One level of the list, or the pinned cell below it.
class PassLevelCell final : public engine::Component, public IScrollerCell {
public:
    void Bind(engine::Binder& binder) override;

    void Init(PassClaimCallback onClaim);
    void SetData(std::shared_ptr<PassData> data, const TPassLevel& row, float gaugeBefore, float gaugeAfter);
    void RefreshCellView() override;
    int Level() const;

private:
    Ref<engine::Text> _txtLevel;
    std::vector<Ref<PassTrackSlot>> _trackSlots;
    Ref<engine::Image> _imgGaugeFillBefore;
    Ref<engine::Image> _imgGaugeFillAfter;
    Ref<Node> _goBefore;
    Ref<Node> _goAfter;
    std::shared_ptr<PassData> _data;
    const TPassLevel* _levelSpec = nullptr;
    float _gaugeBefore = 0;
    float _gaugeAfter = 0;
    /// Asks the panel for the gauges again, which change with the experience.
    std::function<void(PassLevelCell&)> _rebind;

    friend class PassPanel;
};

/// A part anywhere under a panel that shows something of its pass.
class PassPanelComponent : public engine::Component {
public:
    void SetData(std::shared_ptr<PassData> data);
    virtual void OnSetData() = 0;
    virtual void Refresh() {}
    virtual void Tick() {}

protected:
    std::shared_ptr<PassData> Data;
};

class PassCurrentLevelComponent final : public PassPanelComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnSetData() override;
    void Refresh() override { OnSetData(); }

private:
    Ref<engine::Text> _txtLevel;
};

class PassExpProgressComponent final : public PassPanelComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnSetData() override;
    void Refresh() override { OnSetData(); }

private:
    Ref<engine::Text> _txtExp;
    Ref<engine::Slider> _sliderExp;
};

class PassTradeComponent final : public PassPanelComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnSetData() override;

private:
    void OnClickTrade();

    Ref<engine::Button> _button;
    std::optional<eShopCategory> _category;
    bool _hasTradeShop = false;
};

class PassPanel final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Update() override;

    void SetData(std::shared_ptr<PassData> data, std::function<void()> onClaimed);
    void OnClaim(ePassTrack track, int level);
    void OnClaimAll();
    void OnTrackPurchased(const RewardBundle& bundle);
    ePassType PassType() const { return _passType; }
    void SetActivePanel(bool isActive) { SetActive(isActive); }

    /// The fill of the gauge from row `index` to the next one.
    static float GaugeFill(const PassData* data, const std::vector<const TPassLevel*>& levels, int index);

private:
    void Prepare();
    void BindCell(PassLevelCell& cell, const TPassLevel* row);
    void JumpToCurrentLevel();
    void UpdateBottomCell();
    void UpdateRemainTime();
    void RefreshAfterClaim();

    ePassType _passType = ePassType::Level;
    Ref<DynamicScroller> _scroller;
    std::string _cellPrefab = "PassLevelCell";
    Ref<Node> _goPaid;
    Ref<Node> _goPremium;
    Ref<ItemShopSlot> _slotPaid;
    Ref<ItemShopSlot> _slotPremium;
    Ref<Node> _goTime;
    Ref<engine::Text> _txtRemainTime;
    Ref<engine::Text> _txtNormalTitle;
    Ref<engine::Text> _txtPaidTitle;
    Ref<engine::Text> _txtPremiumTitle;
    Ref<Node> _goLockPaid;
    Ref<Node> _goLockPremium;
    Ref<PassLevelCell> _cellLevelBottom;
    std::shared_ptr<PassData> _data;
    std::vector<const TPassLevel*> _levels;
    std::vector<const TPassLevel*> _highlightLevels;
    std::function<void()> _onClaimed;
    int64_t _lastRemainSec = -1;
    std::vector<Ref<PassPanelComponent>> _components;
    bool _scrolledBound = false;
    bool _isPrepared = false;
};

}  // namespace game
