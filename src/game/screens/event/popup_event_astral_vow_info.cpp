/*
 * Fills a list with the pool's rows and the chance of each, jackpots first. Show rebuilds the data
 * from the spec tables and then refreshes the cells, which the grid asks for by index through the
 * provider set in Awake. The percentages are worked out per cell from two totals that InitData
 * leaves behind, so InitData has to run before any cell is drawn.
 */
#include "game/screens/event/popup_event_astral_vow_info.h"

#include <algorithm>

#include "base/format.h"
#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "game/economy/events/player_event.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/event_rows.h"
#include "game/helpers/facade.h"
#include "game/lobby/hero/slot_stat.h"

namespace game {

QS_COMPONENT(PopupEventAstralVowInfo);

void PopupEventAstralVowInfo::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("loopGridView", loopGridView);
}

void PopupEventAstralVowInfo::Awake() {
    // Only the provider, and no count of 0 here: Show has filled the list by the time this object would start, and an
    // empty count at that point left the first opening blank.
    loopGridView->SetProvider([this](int index) { return OnGetItemByRowColumn(index); });
}

void PopupEventAstralVowInfo::Show() {
    PopupBase::Show();
    InitData();
    loopGridView->RefreshShownItems();
    ResetScrollPositionAsync().Forget();
}

void PopupEventAstralVowInfo::InitData() {
    _items.clear();
    for (const TAstralVow& row : Facade::Spec()->TAstralVow().All()) _items.push_back(&row);
    // Jackpots lead in slot order. The others follow from lightest to heaviest, so the rarest come
    // first, and equal weights fall back to the slot. Weights of jackpot rows are ignored here.
    std::ranges::stable_sort(_items, [](const TAstralVow* a, const TAstralVow* b) {
        if (a->IsSpecial != b->IsSpecial) return a->IsSpecial;
        const int keyA = a->IsSpecial ? 0 : a->Weight;
        const int keyB = b->IsSpecial ? 0 : b->Weight;
        if (keyA != keyB) return keyA < keyB;
        return a->SlotIndex < b->SlotIndex;
    });
    _normalTotalWeight = 0;
    for (const TAstralVow* row : _items) {
        if (!row->IsSpecial) _normalTotalWeight += row->Weight;
    }
    // Reset first, so that a table without this option gives 0 and leaves the full 100 percent to
    // the other rows.
    _jackpotPct = 0;
    for (const TAstralVowOption& option : Facade::Spec()->TAstralVowOption().All()) {
        if (option.EventId == AstralVowEvent::EVENT_ID && option.key == KEY_JACKPOT_PCT) {
            _jackpotPct = option.value;
            break;
        }
    }
    loopGridView->SetItemCount(static_cast<int>(_items.size()), true);
}

// With a jackpot chance of 5 and normal weights adding up to 200, a row of weight 30 gets 95 * 30
// / 200 = 14.25. A total below 1 returns 0 instead of dividing by it.
double PopupEventAstralVowInfo::GetAppearPercent(const TAstralVow& row) const {
    if (row.IsSpecial) return _jackpotPct;
    if (_normalTotalWeight < 1) return 0;
    return (100 - _jackpotPct) * row.Weight / _normalTotalWeight;
}

std::string PopupEventAstralVowInfo::FormatPercent(double percent) {
    return base::Format("{0:0.##}%", percent);
}

engine::Task<> PopupEventAstralVowInfo::ResetScrollPositionAsync() {
    const Ref<PopupEventAstralVowInfo> self(this);
    co_await engine::Yield(engine::Phase::AfterLateUpdate);
    // The popup may be gone once the wait is over, so the reference is tested before a member is
    // touched.
    if (self) loopGridView->SetNormalizedPosition({0, 1});
}

Ref<Node> PopupEventAstralVowInfo::OnGetItemByRowColumn(int index) {
    if (index < 0 || index >= static_cast<int>(_items.size()) || !_items[index]) return {};
    const TAstralVow& row = *_items[index];
    const auto slot = loopGridView->NewItem<SlotStat>(SLOT_CELL);
    const std::string name = Localize(base::Format("ItemName_{0}", base::EnumName(row.ItemId)));
    slot->SetData(Localize(KEY_ITEM_NAME_COUNT, name, row.ItemCount), FormatPercent(GetAppearPercent(row)));
    return slot->GetNode();
}

}  // namespace game
