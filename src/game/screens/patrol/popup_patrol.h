// The hero's idle patrol: the stages that set its rates, what it has earned so far and for how long, the claim, and the
// quick patrol that buys a stage's win for energy a few times a day (or for an ad), which premium players may multiply.
#pragma once

#include <array>

#include "game/economy/items/reward_bundle.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class GridView;
class Text;
}  // namespace engine

namespace game {

class UIConditionalButton;

class PopupPatrol final : public PopupBase {
public:
    static constexpr std::array Multipliers{1, 5, 10};

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show() override;

    void OnClickClaim();
    void OnClickFastPatrol();
    void OnClickMultiplier();
    void InitView();
    void UpdateView();
    int GetEffectiveMultiplier() const;
    int SelectedMultiplier() const { return _selectedMultiplier; }

private:
    void UpdateMultiplierButtons();
    void UpdateFastPatrol(int multiplier);
    Ref<Node> OnGetItemByRowColumn(int index);
    static bool TryClaimAdPatrol(int multiplier);

    int _selectedMultiplier = 1;
    RewardBundle _rewardBundle{true};

    Ref<engine::GridView> loopGridView;
    Ref<engine::Text> txtStage;
    Ref<engine::Text> txtEliteStage;
    Ref<engine::Text> txtGoldPerHour;
    Ref<engine::Text> txtRandomTowerPerHour;
    Ref<engine::Text> txtTime;
    Ref<engine::Text> _txtRemainPatrol;
    Ref<engine::Text> _txtEnergyCount;
    Ref<engine::Text> _txtMultiplier;
    Ref<UIConditionalButton> btnClaim;
    Ref<Node> goFastPartolOn;
    Ref<Node> goFastPartolOff;
    Ref<Node> _goAdIcon;
    Ref<Node> _goEnergy;
    Ref<Node> _goMultiplierGroup;
};

}  // namespace game
