// A select box opens into the one reward that the player chooses. The grid offers its options, a short tap marks one
// and a long press explains it; the confirmation shows the choice before it is received or bought. A choice is kept
// under a key (a shop product's id, or the box's own name) until the box is claimed, so it comes back as the default.
#pragma once

#include <string>
#include <vector>

#include "game/shell/popups/popup_base.h"

namespace engine {
class GridView;
class Text;
}  // namespace engine

namespace game {

enum class eItem;
struct TSelectChest;
class CellItemViewCommon;
class SlotRewardItem;
class UCButton;

/// One option of the grid.
class ItemSelectBox final : public engine::Component {
public:
    static constexpr float LONG_PRESS_SEC = 0.25f;

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void SetData(int index, eItem itemId, int64_t itemCount, std::function<void(int)> onClick);
    void SetSelected(bool isSelected);

private:
    void OnPressStart();
    void OnClick();

    Ref<CellItemViewCommon> _cellView;
    Ref<engine::Text> _txtName;
    Ref<Node> _selected;
    Ref<UCButton> button;
    int _index = -1;
    eItem _itemId{};
    int64_t _itemCount = 0;
    std::function<void(int)> _onClick;
    double _pressStartTime = 0;
};

class PopupSelectBox final : public PopupBase {
public:
    static constexpr std::string_view ITEM_CELL = "ItemSelectBox";

    static void Open(eItem box, Action onOk, std::string key);

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void SetData(eItem box, Action onOk, std::string key);
    void OnClickSlot(int index) { Select(index); }
    void Select(int index);
    void OnClickOKBtn();

    int SelectedIndex() const { return _selectedIndex; }

private:
    Ref<Node> MakeItem(int index);

    Ref<engine::GridView> _itemGrid;
    eItem _boxType{};
    std::string _selectKey;
    Action _onOk;
    int _selectedIndex = -1;
    std::vector<const TSelectChest*> _options;
};

class PopupSelectBoxConfirm final : public PopupBase {
public:
    static void Open(eItem box, Action onConfirm, std::string key);
    /// For a box in the bag: receiving claims it.
    static void OpenForClaim(eItem box);
    /// Opens one box of the kind with the stored choice, shows what it gave, and offers the next box if there is one.
    static void Claim(eItem box);

    void Bind(engine::Binder& binder) override;
    void SetData(eItem box, Action onConfirm, std::string key);

private:
    void OnClickReceive();
    void OnClickReSelect();

    Ref<SlotRewardItem> _rewardSlot;
    eItem _boxType{};
    std::string _selectKey;
    Action _onConfirm;
};

}  // namespace game
