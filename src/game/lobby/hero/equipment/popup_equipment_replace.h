// A piece picked in the inventory beside the one worn in its slot, with the way to wear it or to disassembly.
#pragma once

#include <memory>
#include <vector>

#include "game/save/stat_publisher.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ItemDataEquipment;
class LobbyHeroEquipmentInventoryView;
class SlotEquipmentInventory;

// Holds two Side sets of the same shape, _current and _selectSide, so that one FillSide can serve
// either. The static helpers take their node lists as arguments and need no popup instance.
class PopupEquipmentReplace final : public PopupBase {
public:
    /// The parts of one side.
    struct Side {
        Ref<Node> root;
        Ref<SlotEquipmentInventory> cell;
        Ref<engine::Text> txtName;
        Ref<engine::Text> txtType;
        // Kept as a list because ApplyGradeSlots takes the nodes together with a rarity.
        std::vector<Ref<Node>> goGrade;
        Ref<Node> baseRoot;
        // The stat nodes, names and values are separate lists, passed side by side to
        // ApplyBaseStatSlots along with baseRoot.
        std::vector<Ref<Node>> baseStats;
        std::vector<Ref<engine::Text>> baseNames;
        std::vector<Ref<engine::Text>> baseValues;
        Ref<Node> extraRoot;
        std::vector<Ref<Node>> extraStats;
        std::vector<Ref<engine::Text>> extraNames;
        std::vector<Ref<engine::Text>> extraValues;
    };

    void Bind(engine::Binder& binder) override;
    void Show() override;
    void Hide() override;
    void OnDisable() override;

    // LobbyHeroEquipmentInventoryView::OnClickItem calls this once PopupManager::Show has returned
    // the popup, so the popup is shown before it has this piece. It passes the cell's
    // representative, the position from the click and itself.
    void SetData(std::shared_ptr<ItemDataEquipment> select, Vec2 inventorySlotWorldPos,
                 Ref<LobbyHeroEquipmentInventoryView> inventoryView);

    // Returns a reference to the member, not a copy; copy the pointer to hold on to the piece
    // after the popup changes or goes away.
    const std::shared_ptr<ItemDataEquipment>& Selected() const { return _select; }

    static void ApplyGradeSlots(const std::vector<Ref<Node>>& goGrades, int rarity);
    static void ApplyBaseStatSlots(const Ref<Node>& goRoot, const std::vector<Ref<Node>>& goStats,
                                   const std::vector<Ref<engine::Text>>& txtNames,
                                   const std::vector<Ref<engine::Text>>& txtValues, const StatMap& dicEqStat);
    // Takes the same arguments as ApplyBaseStatSlots, here for the extra lists of a Side.
    static void ApplyExtraStatSlots(const Ref<Node>& goRoot, const std::vector<Ref<Node>>& goStats,
                                    const std::vector<Ref<engine::Text>>& txtNames,
                                    const std::vector<Ref<engine::Text>>& txtValues, const StatMap& dicEqStat);

private:
    void UpdateView();
    void FillSide(Side& side, const std::shared_ptr<ItemDataEquipment>& item);
    void OnClickEquip();
    void OnClickDissassemble();
    void ClearInventorySelection();

    Side _current;
    Side _selectSide;
    Ref<Node> goEquipButton;

    std::shared_ptr<ItemDataEquipment> _select;
    Vec2 _inventorySlotWorldPos{};
    Ref<LobbyHeroEquipmentInventoryView> _inventoryView;
};

}  // namespace game
