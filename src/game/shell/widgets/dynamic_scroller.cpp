/*
 * Cuts a flat list of entries into rows for a recycling list view. The view asks the provider for
 * a row by number; the provider takes a cell and hands the binding that row's first entry and
 * count. The view deals in rows only, so entry indexes are divided by the row length before they
 * reach it.
 */
#include "game/shell/widgets/dynamic_scroller.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"

namespace game {

QS_COMPONENT(DynamicScroller);

void DynamicScroller::Bind(engine::Binder& binder) {
    binder.Field("cellCountInRows", _cellCountInRows);
    binder.Field("isReverse", _isReverse);
    binder.WhenBuilt([this, &element = binder.GetElement()] {
        _listView = GetComponent<engine::RecyclingView>();
        if (!_listView) element.Fail("a DynamicScroller belongs on a ListView or a GridView");
        // The row count and the jump both divide by this value.
        if (_cellCountInRows < 1) element.Fail("cellCountInRows must be at least 1");
        _listView->onScrolled.AddListener(this, [this] { OnScrolled.Dispatch(); });
    });
}

void DynamicScroller::Reload(std::string slotTemplate, int dataCount, RowBinding bindRow, bool stayScrollPosition) {
    // Must be set before SetItemCount, as the row count and the provider read it.
    _dataCount = dataCount;
    _listView->SetProvider([this, slotTemplate = std::move(slotTemplate), bindRow = std::move(bindRow)](int row) {
        const Ref<Node> cell = _listView->NewItem(slotTemplate);
        const int first = row * _cellCountInRows;
        // With 3 to a row and 8 entries, row 2 starts at 6 and gets min(3, 2) = 2.
        bindRow(*cell, first, std::min(_cellCountInRows, _dataCount - first));
        return cell;
    });
    _listView->SetItemCount(GetNumberOfCells(), !stayScrollPosition);
    // Lines up the end of the last row with the end of the view.
    if (_isReverse && !stayScrollPosition) JumpToIndex(dataCount - 1, 1, 1);
}

void DynamicScroller::Refresh() {
    for (const Ref<Node>& item : _listView->ShownItems()) {
        if (const auto cell = item->GetComponent<IScrollerCell>()) cell->RefreshCellView();
    }
}

void DynamicScroller::JumpToIndex(int dataIndex, float scrollerOffset, float cellOffset) {
    // With no entries the clamp's upper limit would be -1, below its lower one.
    if (_dataCount == 0) return;
    _listView->JumpToItem(std::clamp(dataIndex, 0, _dataCount - 1) / _cellCountInRows, scrollerOffset, cellOffset);
}

int DynamicScroller::StartDataIndex() const {
    return _listView->FirstShownIndex();
}

int DynamicScroller::EndDataIndex() const {
    return _listView->LastShownIndex();
}

}  // namespace game
