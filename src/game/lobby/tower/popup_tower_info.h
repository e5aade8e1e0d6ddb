// One of the player's towers: its stats with what the next level adds, what its levels unlock, and the upgrade.
#pragma once

#include <memory>

#include "game/lobby/tap_guard.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class ListView;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

enum class eStatType;
class TowerData;
struct TTowerLevelUp;

class SlotAttribute final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    /// An empty `upgrade` is hidden.
    void SetDataValue(std::string name, std::string value, std::string upgrade);
    void PlayFxSlotEnhance();

private:
    Ref<engine::Text> txtName;
    Ref<engine::Text> txtValue;
    Ref<engine::Text> txtUpgradeValue;
    Ref<engine::ParticleSystem> particleSystemSlotEnhance;
};

/// A level at which the tower gets a card or a bonus.
class SlotTowerInfoUnlock final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(const TowerData& tower, const TTowerLevelUp* level, bool isJustUnlocked);

private:
    void OnClickDetail();

    Ref<engine::Text> txtName;
    Ref<engine::Text> txtLevel;
    Ref<Node> goLock;
    Ref<engine::Animator> animator;
    const TTowerLevelUp* spec = nullptr;
};

class PopupTowerInfo final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Show() override;
    void HideComplete() override;

    void SetData(std::shared_ptr<TowerData> tower);

private:
    void InitData();
    void UpdateView();
    void UpdateStats();
    void UpdateUpgrade();
    /// One for each stat row; None hides the row.
    std::vector<eStatType> GetStatTypes() const;
    std::vector<std::string> GetStatValues() const;

    void OnClickUpgrade();
    void ShowLevelUp(const std::vector<std::string>& oldValues);
    void PlaySlotEnhanceFx(const std::vector<std::string>& oldValues);
    void OnClickTowerAbilityInfo();

    Ref<engine::ListView> loopGridView;
    Ref<engine::Text> txtName;
    Ref<engine::Text> txtDesc;
    Ref<engine::Image> imgIcon;
    std::vector<Ref<SlotAttribute>> slotAttributes;
    Ref<Node> goCosts;
    Ref<engine::Text> txtGoldCost;
    Ref<engine::Text> txtTowerCost;
    Ref<engine::Text> txtCriDmgRate;
    Ref<engine::Image> imgIconCurrency1;
    Ref<engine::Image> imgIconCurrency2;
    Ref<Node> goEnableUpgrade;
    Ref<Node> goDisableUpgrade;
    Ref<engine::Text> txtDisableUpgrade;

    std::shared_ptr<TowerData> data;
    std::vector<const TTowerLevelUp*> listData;
    /// Only while the view is redrawn after a level-up.
    int justUnlockedLevel = 0;
    /// A double tap raises the tower one level, not two.
    TapGuard _upgradeGuard;
};

}  // namespace game
