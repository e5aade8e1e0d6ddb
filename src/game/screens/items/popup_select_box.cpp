/*
 * Lets the player pick one reward from a select box and confirm it. PopupSelectBox lists the
 * options, keeps the tapped index to itself, and stores the choice through SelectBoxManager only
 * on OK, before it runs the caller's action. PopupSelectBoxConfirm reads that stored choice back
 * under the same box and key, so the choice must be stored before it opens. From there the player
 * either goes on with the confirm action or returns to the grid, and a claim leads back to the
 * grid while boxes remain.
 */
#include "game/screens/items/popup_select_box.h"

#include "base/enum.h"
#include "engine/async/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "game/economy/items/reward_bundle.h"
#include "game/economy/items/select_box.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/save/pd_manager.h"
#include "game/screens/items/popup_item_info.h"
#include "game/screens/rewards/popup_reward_common.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/items/slot_reward_item.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/widgets/uc_button.h"

namespace game {
namespace {

// Both ends of a press are read from this one clock, so their difference is the time the button
// was held, whatever the game's time scale.
double UnscaledNow() {
    return engine::Time::Now(engine::Clock::Unscaled);
}

}  // namespace

QS_COMPONENT(ItemSelectBox);
QS_COMPONENT(PopupSelectBox);
QS_COMPONENT(PopupSelectBoxConfirm);

void ItemSelectBox::Bind(engine::Binder& binder) {
    binder.Link("cellView", _cellView);
    // The name is optional in the prefab, which is why SetData tests _txtName before writing to
    // it.
    binder.OptionalLink("txtName", _txtName);
    binder.Link("selected", _selected);
    binder.Link("button", button);
}

void ItemSelectBox::Awake() {
    button->onStartClick.AddListener(this, &ItemSelectBox::OnPressStart);
    button->onClick.AddListener(this, &ItemSelectBox::OnClick);
}

void ItemSelectBox::SetData(int index, eItem itemId, int64_t itemCount, std::function<void(int)> onClick) {
    _index = index;
    _itemId = itemId;
    _itemCount = itemCount;
    _onClick = std::move(onClick);
    _cellView->SetData(itemId, itemCount);
    if (const TItem* spec = SpecExtension::Get(itemId); spec && _txtName) _txtName->SetText(spec->GetNameLocalize());
}

void ItemSelectBox::SetSelected(bool isSelected) {
    _selected->SetActive(isSelected);
}

void ItemSelectBox::OnPressStart() {
    _pressStartTime = UnscaledNow();
}

// A press started at 10.0 and clicked at 10.2 lasted 0.2 s, under LONG_PRESS_SEC, and selects the
// option; at 10.3 it opens the item info instead and leaves the selection alone.
void ItemSelectBox::OnClick() {
    if (UnscaledNow() - _pressStartTime >= LONG_PRESS_SEC) {
        return PopupItemInfo::Open(_itemId, _itemCount, eCountMode::Provided);
    }
    // Selecting rebinds the grid, and this cell with it.
    if (const auto onClick = _onClick) onClick(_index);
}

void PopupSelectBox::Open(eItem box, Action onOk, std::string key) {
    if (const auto popup = PopupManager::Show<PopupSelectBox>(ePopupType::SELECT_BOX)) {
        popup->SetData(box, std::move(onOk), std::move(key));
    }
}

void PopupSelectBox::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("itemGrid", _itemGrid);
    binder.Handler("OnClickOKBtn", &PopupSelectBox::OnClickOKBtn);
}

// The grid starts with no items, since the options are not known until SetData.
void PopupSelectBox::Awake() {
    _itemGrid->SetProvider([this](int index) { return MakeItem(index); });
    _itemGrid->SetItemCount(0);
}

void PopupSelectBox::SetData(eItem box, Action onOk, std::string key) {
    _boxType = box;
    _onOk = std::move(onOk);
    _selectKey = std::move(key);
    _options = SelectBoxManager::GetOptions(box);
    _itemGrid->SetItemCount(static_cast<int>(_options.size()));
    // Stays -1 when nothing is stored or the stored option is not among the current ones, and OK
    // then asks for a choice. The refresh comes after the search because MakeItem draws the mark
    // from this index.
    _selectedIndex = -1;
    if (const TSelectChest* selected = SelectBoxManager::GetSelected(box, _selectKey)) {
        for (size_t i = 0; i < _options.size(); ++i) {
            if (_options[i]->id == selected->id) _selectedIndex = static_cast<int>(i);
        }
    }
    _itemGrid->RefreshShownItems();
}

Ref<Node> PopupSelectBox::MakeItem(int index) {
    if (index < 0 || index >= static_cast<int>(_options.size())) return {};
    const auto cell = _itemGrid->NewItem<ItemSelectBox>(ITEM_CELL);
    const TSelectChest* option = _options[index];
    cell->SetData(index, option->reward_id, option->reward_count, [self = Ref(this)](int tapped) {
        if (self) self->OnClickSlot(tapped);
    });
    cell->SetSelected(index == _selectedIndex);
    return cell->GetNode();
}

// Changes only the mark on screen. The stored choice stays as it was until OK, so closing the
// popup without OK leaves it untouched.
void PopupSelectBox::Select(int index) {
    _selectedIndex = index;
    _itemGrid->RefreshShownItems();
}

void PopupSelectBox::OnClickOKBtn() {
    if (_selectedIndex < 0 || _selectedIndex >= static_cast<int>(_options.size())) {
        return ToastManager::ShowKey("PopupToast_SelectBox_Need_Select");
    }
    // Stored before the action runs, because the action may open the confirmation, which reads the
    // choice back and hides itself if it finds none.
    SelectBoxManager::Select(_boxType, _options[_selectedIndex]->id, _selectKey);
    // The action may open this popup again, which replaces it: it runs from a copy, after the popup has closed.
    const Action onOk = _onOk;
    Hide();
    if (onOk) onOk();
}

void PopupSelectBoxConfirm::Open(eItem box, Action onConfirm, std::string key) {
    if (const auto popup = PopupManager::Show<PopupSelectBoxConfirm>(ePopupType::SELECT_BOX_CONFIRM)) {
        popup->SetData(box, std::move(onConfirm), std::move(key));
    }
}

void PopupSelectBoxConfirm::OpenForClaim(eItem box) {
    Open(box, [box] { Claim(box); }, {});
}

// A failed claim ends here, with nothing saved and no reward shown. After a successful one the
// save is started without waiting for it. If the count is still above zero the grid opens again,
// and its OK leads back to OpenForClaim, so a stack is worked through one box at a time: with
// three boxes, the grid returns after the first and the second claim, not after the third.
void PopupSelectBoxConfirm::Claim(eItem box) {
    RewardBundle bundle(true);
    if (!SelectBoxManager::TryClaim(box, "select_box", base::EnumName(box), &bundle)) return;
    PDManager::SaveImmediately().Forget();
    if (const auto popup = PopupManager::Show<PopupRewardCommon>()) popup->SetData(bundle);
    if (PDManager::Data().SelectBox->GetCount(box) > 0) {
        PopupSelectBox::Open(box, [box] { OpenForClaim(box); }, {});
    }
}

void PopupSelectBoxConfirm::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("rewardSlot", _rewardSlot);
    binder.Handler("OnClickReceive", &PopupSelectBoxConfirm::OnClickReceive);
    binder.Handler("OnClickReSelect", &PopupSelectBoxConfirm::OnClickReSelect);
    binder.Handler("OnClickClose", [this] { Hide(); });
}

void PopupSelectBoxConfirm::SetData(eItem box, Action onConfirm, std::string key) {
    _boxType = box;
    _onConfirm = std::move(onConfirm);
    _selectKey = std::move(key);
    const TSelectChest* choice = SelectBoxManager::GetSelected(box, _selectKey);
    // Without a stored choice there is nothing to confirm, so the popup closes instead of showing
    // an unfilled slot.
    if (!choice) return Hide();
    _rewardSlot->SetData(RewardData(choice->reward_id, choice->reward_count), false);
}

void PopupSelectBoxConfirm::OnClickReceive() {
    // Copied before Hide, so that the call does not depend on the popup's fields once it has
    // closed.
    const Action onConfirm = _onConfirm;
    Hide();
    if (onConfirm) onConfirm();
}

// Goes back to the grid without claiming anything. Box, action and key are copied before Hide and
// captured by value, so OK in the grid opens this confirmation again with the same action, as
// often as the player likes. Passing the same key lets the grid mark the present choice.
void PopupSelectBoxConfirm::OnClickReSelect() {
    const eItem box = _boxType;
    const Action onConfirm = _onConfirm;
    const std::string key = _selectKey;
    Hide();
    PopupSelectBox::Open(box, [box, onConfirm, key] { Open(box, onConfirm, key); }, key);
}

}  // namespace game
