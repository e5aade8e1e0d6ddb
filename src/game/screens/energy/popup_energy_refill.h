// Where the player tops up energy: a refill for an ad, a refill for gems from a small stock that grows each day, and
// the free supplies that ripen on a timer and spoil if they wait too long. The rules are all in PlayerEnergy.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/shell/popups/popup_base.h"

namespace engine {
class Text;
}

namespace game {

struct EnergySupplySlot;
class UIConditionalButton;

/// One supply, or in front of them the one that is still ripening.
class CellEnergySupplySlot final : public engine::Component {
public:
    /// What the ripening cell promises, whatever grade comes next.
    static constexpr int64_t kNextSupplyAmount = 15;

    void Bind(engine::Binder& binder) override;
    void SetData(const EnergySupplySlot& slot);
    /// Negative: no supply is on its way.
    void SetEmpty(int64_t nextSupplyRemainSec);
    void SetOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }
    void OnClick();

private:
    void ShowRemainTime(int64_t seconds);

    Ref<Node> goEmpty;
    Ref<engine::Text> txtAmount;
    Ref<engine::Text> txtRemainTime;
    Ref<engine::Text> txtDesc;
    Ref<Node> goGradeA;
    Ref<Node> goGradeB;
    Ref<Node> goGradeC;
    std::function<void()> _onClick;
    bool _isClaimable = false;
};

class PopupEnergyRefill final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    void Show() override;

    void UpdateView();
    void OnClickAdPurchase();
    void OnClickGemPurchase();
    void OnClickClaimAll();
    void OnClickSupplySlot(int index);

private:
    void UpdateAdSection();
    void UpdateGemSection();
    void UpdateSupplySection();
    Ref<CellEnergySupplySlot> GetOrCreateSlot(size_t position);
    static bool GrantAdRefill();
    static bool GrantGemRefill();

    Ref<engine::Text> txtAdRewardAmount;
    Ref<engine::Text> txtAdAttempts;
    Ref<UIConditionalButton> btnAdPurchase;
    Ref<engine::Text> txtGemRewardAmount;
    Ref<engine::Text> txtGemAttempts;
    Ref<UIConditionalButton> btnGemPurchase;
    Ref<engine::Text> txtSupplyStatus;
    Ref<engine::Text> txtSupplyCount;
    Ref<Node> supplySlotContainer;
    Ref<UIConditionalButton> btnClaimAll;
    Ref<Node> redDotClaimAll;
    std::vector<Ref<CellEnergySupplySlot>> _supplySlotCache;
};

}  // namespace game
