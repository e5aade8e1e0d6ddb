// The collection of one skin category: the grid of every skin, and the selected one's name, stars, stats, picture,
// skill and price, with the buttons that unlock, level up and put it on. All four categories are this one panel; what
// differs between them is in the category's part of the save and in the template.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/save/skin_tables.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

enum class eItem;

class DynamicScroller;
class PlayerSkin;
class RowSkin;
class SkinPreview;
class SkinSkillToolTip;
class SlotStat;
struct SkinCellState;

/// The price of the next step: the icon of the item, and what is held over what is needed.
class SkinCostSlot final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(eItem item, int64_t have, int64_t need);

private:
    Ref<engine::Image> imgIcon;
    Ref<engine::Text> txtCost;
};

class PanelSkin final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    eSkinCategory Category() const { return _category; }
    /// A negative id stands for the skin that is worn.
    void Refresh(int skinId);
    void InitData();
    void UpdateView();
    int SelectedSkinId() const { return _selectedSkinId; }
    const std::vector<int>& ListSkinIds() const { return _listSkinIds; }

    void OnClickSlot(int skinId);
    void SelectByOffset(int offset);
    void OnClickUnlock();
    void OnClickUpgrade();
    void OnClickEquip();
    void OnClickIcon();

private:
    PlayerSkin& Part() const;
    void UpdateActionButton(bool isOwned);
    void UpdateCost(bool isShown);
    void UpdateTowerIcon();
    void UpdateStats();
    void RebindCells();
    void OnRowBind(RowSkin& row, std::span<const int> rowSkinIds);
    SkinCellState GetCellState(int skinId) const;

    eSkinCategory _category = eSkinCategory::CHARACTER;
    std::string _rowTemplate;
    int _selectedSkinId = 0;
    std::vector<int> _listSkinIds;

    Ref<engine::Text> txtName;
    std::vector<Ref<Node>> goStars;
    Ref<Node> goBtnUnlock;
    Ref<Node> goBtnUnlockOff;
    Ref<Node> goBtnUpgrade;
    Ref<Node> goBtnMax;
    Ref<Node> goBtnEquip;
    Ref<Node> _goDefaultEquip;
    Ref<Node> _goDefaultEquipped;
    std::vector<Ref<SkinCostSlot>> _costSlots;
    Ref<engine::Image> imgTowerIcon;
    std::vector<Ref<SlotStat>> _stats;
    Ref<engine::Text> txtStatName;
    Ref<engine::Text> txtStatValue;
    Ref<SkinPreview> _preview;
    Ref<DynamicScroller> _scroller;
    Ref<Node> goSkill;
    Ref<Node> goSkillEmpty;
    Ref<SkinSkillToolTip> _tooltip;
};

}  // namespace game
