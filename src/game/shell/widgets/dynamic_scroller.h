// Feeds a list of entries to the ListView or GridView on its node, which makes only the cells that are in view.
//
//     _scroller->Initialize<SlotMail>("SlotMail", mails, [](SlotMail& cell, const Mail& mail) { cell.SetData(mail); });
//
// It keeps its own copy of the entries: after a change, initialise it again and let it stay where it is.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class RecyclingView;
}

namespace game {

/// A cell that can bring itself up to date.
class IScrollerCell {
public:
    virtual ~IScrollerCell() = default;
    virtual void RefreshCellView() = 0;
};

class DynamicScroller final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// One cell for each entry: `onCellBind(Cell&, const T&)`.
    template <class Cell, class T, class Binding>
    void Initialize(std::string slotTemplate, std::vector<T> dataList, Binding onCellBind,
                    bool stayScrollPosition = false) {
        const auto bindFirst = [onCellBind](Cell& cell, std::span<const T> row) { onCellBind(cell, row.front()); };
        InitializeRows<Cell>(std::move(slotTemplate), std::move(dataList), bindFirst, stayScrollPosition);
    }

    /// One cell for each `cellCountInRows` entries, fewer in the last: `onRowBind(Cell&, std::span<const T>)`.
    template <class Cell, class T, class Binding>
    void InitializeRows(std::string slotTemplate, std::vector<T> dataList, Binding onRowBind,
                        bool stayScrollPosition = false) {
        const auto entries = std::make_shared<const std::vector<T>>(std::move(dataList));
        const auto bindRow = [entries, onRowBind](Node& cell, int first, int count) {
            onRowBind(*cell.GetComponent<Cell>(), std::span(*entries).subspan(first, count));
        };
        Reload(std::move(slotTemplate), static_cast<int>(entries->size()), bindRow, stayScrollPosition);
    }

    /// Asks each IScrollerCell in view to refresh itself. Nothing is bound again.
    void Refresh();
    /// Puts the point at the fraction `cellOffset` of the entry's row at the fraction `scrollerOffset` of the view.
    void JumpToIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0);

    /// Of rows; -1 while there are none.
    int StartDataIndex() const;
    int EndDataIndex() const;
    int DataCount() const { return _dataCount; }
    int GetNumberOfCells() const { return (_dataCount + _cellCountInRows - 1) / _cellCountInRows; }

    engine::Event<> OnScrolled;

private:
    using RowBinding = std::function<void(Node& cell, int first, int count)>;

    void Reload(std::string slotTemplate, int dataCount, RowBinding bindRow, bool stayScrollPosition);

    Ref<engine::RecyclingView> _listView;
    int _cellCountInRows = 1;
    /// Opens at its end.
    bool _isReverse = false;
    int _dataCount = 0;
};

}  // namespace game
