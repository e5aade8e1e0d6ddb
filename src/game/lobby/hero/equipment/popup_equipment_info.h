// One equipment slot of the hero: the piece worn there, the slot's level, its chips and its stats, with the slot's
// level-up and the way to the option reroll. The same popup shows another player's piece, with nothing to change.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/lobby/tap_guard.h"
#include "game/shell/popups/popup_base.h"
#include "game/shell/widgets/uc_tab.h"
#include "game/social/leaderboard_profile.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

enum class eEquipmentType;
class ItemDataEquipment;
class SlotChipInfo;
class SlotEquipmentInventory;
class UIConditionalButton;

// The two tabs show one content root each; CHIP is the one both SetData variants open.
QS_ENUM(eEquipmentInfoTab, CHIP, STAT);

class PopupEquipmentInfo final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows the player's own slot for this type and leaves read-only mode, discarding any profile
    // shown before.
    void SetData(eEquipmentType select);
    // Shows a copy of a profile's entry; the save is neither read for it nor changed.
    void SetDataReadonly(const LeaderboardProfile::EquipInfo& equip);

    eEquipmentType SelectedType() const { return _selectEquipmentType; }
    bool IsReadOnly() const { return _isReadOnly; }

private:
    void EnsureTabView();
    void OnTabSelect(eEquipmentInfoTab tab);
    void UpdateHeader();
    void UpdateChipView();
    void UpdateStatView();
    void UpdateUpgradeView();
    void SetStatRow(size_t row, const std::string& name, const std::string& value);

    void OnClickUpgrade();
    void OnClickLevel();
    void OnClickReroll();
    void OnClickUnEquipChip(int index);
    void OnClickSlot(int idx);
    void OnSaveChanged();

    Ref<UCTabGroup> tabGroup;
    Ref<SlotEquipmentInventory> slotEquipment;
    Ref<engine::Text> txtName;
    Ref<engine::Text> txtType;
    std::vector<Ref<Node>> _goGrade;
    Ref<Node> goRedDot;
    Ref<Node> goCurrencyLayout;
    Ref<Node> goChipRoot;
    Ref<Node> goStatRoot;
    std::vector<Ref<SlotChipInfo>> chipSlots;
    // goStats, txtStatNames and txtStatValues are indexed by the same row and need equal lengths.
    std::vector<Ref<Node>> goStats;
    std::vector<Ref<engine::Text>> txtStatNames;
    std::vector<Ref<engine::Text>> txtStatValues;
    Ref<engine::Text> txtLevel;
    Ref<engine::Image> imgCost1;
    Ref<engine::Image> imgCost2;
    Ref<engine::Text> txtCost1;
    Ref<engine::Text> txtCost2;
    Ref<UIConditionalButton> btnUpgrade;
    Ref<Node> goUpgradeButton;
    Ref<Node> goRerollButton;

    eEquipmentType _selectEquipmentType{};
    // While true, _readonlyEquip and _readonlyItem are both set; SetData resets both.
    bool _isReadOnly = false;
    // The profile entry as received: it supplies the level, the chip ids and the stat options.
    std::optional<LeaderboardProfile::EquipInfo> _readonlyEquip;
    // An item built from that entry, used by the header for the icon, name, type and rarity.
    std::shared_ptr<ItemDataEquipment> _readonlyItem;
    // Empty until the first SetData or SetDataReadonly, which OnSaveChanged checks for.
    std::optional<TabViewController<eEquipmentInfoTab>> _tabView;
    // Marked as used only after a level-up that succeeded.
    TapGuard _upgradeGuard;
};

}  // namespace game
