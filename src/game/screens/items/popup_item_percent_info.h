// The odds of what comes out of a random box, by category: one popup lists each prize with its icon and name, its twin
// lists the chips of a chip box by what they do. The chances are those that the draw itself uses.
//
//     PopupItemPercentInfo::OpenForGroup(spec->arg_a);  // picks the chip popup for a box of chips
#pragma once

#include <map>
#include <vector>

#include "base/enum.h"
#include "game/economy/items/random_box_manager.h"
#include "game/helpers/pool_names.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class ListView;
class Text;
}  // namespace engine

namespace game {

QS_ENUM(ePercentCategory, NONE = 0, EQUIPMENT_SHIELD = 11, EQUIPMENT_HELMET, EQUIPMENT_CHEST, EQUIPMENT_WEAPON,
        EQUIPMENT_CORE, EQUIPMENT_SHOES, CHIP_SHIELD = 21, CHIP_HELMET, CHIP_CHEST, CHIP_WEAPON, CHIP_CORE, CHIP_SHOES,
        ETC = 99);

namespace PercentText {

/// "12.50%", or "<0.01%" for a chance that would read as nothing.
std::string Format(float realProb);

}  // namespace PercentText

/// One prize row of a category.
class PercentCellViewBase : public engine::Component {
public:
    virtual void SetData(const RandomBoxManager::BoxInfo& box) = 0;
};

class ItemPercentCellView final : public PercentCellViewBase {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(const RandomBoxManager::BoxInfo& box) override;

private:
    void OnClickCell();

    Ref<engine::Image> _imgIcon;
    Ref<engine::Image> _imgFrame;
    Ref<engine::Text> _txtName;
    Ref<engine::Text> _txtPercent;
    Ref<Node> _goGrade;
    Ref<engine::Text> _txtGrade;
    RandomBoxManager::BoxInfo _box;
};

class ItemPercentChipStatCellView final : public PercentCellViewBase {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(const RandomBoxManager::BoxInfo& box) override;

private:
    void OnClickLink(const std::string& linkId, Vec2 position);

    Ref<engine::Text> _txtStat;
    Ref<engine::Text> _txtPercent;
};

/// A category's header, which folds and unfolds its rows.
class ItemPercentCategoryView final : public engine::Component {
public:
    static constexpr std::string_view CategoryNameKeyFormat = "ItemPercent_Category_{0}";
    static constexpr float ArrowExpandedAngle = 90;
    static constexpr float ArrowCollapsedAngle = -90;

    void Bind(engine::Binder& binder) override;
    void SetData(ePercentCategory category, std::vector<RandomBoxManager::BoxInfo> boxes, bool isExpanded,
                 std::function<void()> onSizeChanged, ePoolUi cellPoolType);
    void OnClickHeader();

private:
    void ApplyExpanded();

    Ref<engine::Text> _txtName;
    Ref<Node> _imgArrow;
    Ref<Node> _goCellContainer;
    Ref<Node> _trCellRoot;
    Ref<engine::RectTransform> _rtRoot;
    std::vector<Ref<PercentCellViewBase>> _listCell;
    std::vector<RandomBoxManager::BoxInfo> _boxes;
    std::function<void()> _onSizeChanged;
    ePoolUi _cellPoolType = ePoolUi::ItemPercentCellView;
    bool _isExpanded = false;
};

/// What the two popups share; they differ in their rows and in how a category is sorted.
class PercentInfoPopupBase : public PopupBase {
public:
    static constexpr std::string_view CategoryPrefabName = "ItemPercentCategoryView";
    static constexpr int EquipmentCategoryBase = 10;
    static constexpr int ChipCategoryBase = 20;
    static constexpr int MinEquipmentPart = 1;
    static constexpr int MaxEquipmentPart = 6;

    struct CategoryData {
        ePercentCategory Category{};
        std::vector<RandomBoxManager::BoxInfo> Boxes;
        bool IsExpanded = false;
    };

    void Bind(engine::Binder& binder) override;
    void Awake() override;

    /// Shows the group, with its first category open.
    void SetData(int groupId);
    void BuildData();
    void RefreshList();
    const std::vector<CategoryData>& Categories() const { return _listCategoryData; }

    static ePercentCategory CategoryOf(const RandomBoxManager::BoxInfo& box);

protected:
    virtual void SortBoxes(std::vector<RandomBoxManager::BoxInfo>& boxes) const = 0;
    virtual ePoolUi CellPoolType() const = 0;

private:
    Ref<Node> MakeItem(int index);
    void OnCategorySizeChanged(int index);

    Ref<engine::ListView> _loopListView;
    std::vector<CategoryData> _listCategoryData;
    std::map<ePercentCategory, CategoryData> _dictCategory;
    int _groupId = 0;
};

class PopupItemPercentInfo final : public PercentInfoPopupBase {
public:
    /// The chip popup for a box of chips, this one for any other.
    static void OpenForGroup(int groupId);

protected:
    /// Rarest first, then by item id.
    void SortBoxes(std::vector<RandomBoxManager::BoxInfo>& boxes) const override;
    ePoolUi CellPoolType() const override { return ePoolUi::ItemPercentCellView; }
};

class PopupChipStatPercentInfo final : public PercentInfoPopupBase {
public:
    /// Decided by the first prize of the group that has an item row.
    static bool IsChipRandomBox(int groupId);

protected:
    /// Likeliest first.
    void SortBoxes(std::vector<RandomBoxManager::BoxInfo>& boxes) const override;
    ePoolUi CellPoolType() const override { return ePoolUi::ItemPercentChipStatCellView; }
};

}  // namespace game
