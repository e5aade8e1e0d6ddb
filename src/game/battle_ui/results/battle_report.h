// The two lists that the pause and result popups have in common: the rewards, and what each tower has done.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/battle_ui/battle_views.h"
#include "game/economy/items/reward_bundle.h"

namespace engine {
class RecyclingView;
class Slider;
}  // namespace engine

namespace game {

/// A unit's figures at one moment. They are copied, because the battle is gone before its result has closed.
struct TowerRecord {
    eTowerType type;
    TowerStanding standing;
    double totalDamage;
    double dps;
};

class PopupInGameClear_SlotTowerInfo final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// `bestDamage` fills the row's bar.
    void SetData(const TowerRecord& tower, double bestDamage);

private:
    Ref<engine::Image> imgIcon;
    Ref<engine::Text> txtName;
    Ref<engine::Text> txtRank;
    std::vector<Ref<Node>> goStars;
    Ref<engine::Text> txtTotalDamage;
    Ref<engine::Text> txtDPS;
    Ref<engine::Slider> _damageBar;
};

class BattleReport final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// Every unit of the running battle but the dome, the strongest first.
    void ShowTowers();
    /// The rarest first.
    void ShowRewards(RewardBundle rewards, bool isDoubled = false);
    const RewardBundle& Rewards() const { return _rewardBundle; }

private:
    Ref<Node> OnGetRewardItem(int index);
    Ref<Node> OnGetTowerInfoItem(int index);

    Ref<engine::RecyclingView> loopGridViewRewards;
    Ref<engine::RecyclingView> loopGridViewTowerInfo;
    RewardBundle _rewardBundle;
    bool _isDoubled = false;
    std::vector<TowerRecord> _towers;
};

}  // namespace game
