/*
 * Keeps an item's amount and its running totals in step; each change then queues the save part, if
 * there is one, and tells the listeners.
 */
#include "game/save/item_data.h"

#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/save/amount.h"
#include "game/save/pd_manager.h"

namespace game {

const TItem* IItemData::SpecItem() const {
    // Id is public and may change, so a cached row of another type is looked up again.
    if (!_specItem || _specItem->Type != Id) _specItem = SpecExtension::Get(Id);
    return _specItem;
}

CountedItemData::CountedItemData(std::optional<eUserData> savedIn, eItem id, int64_t amount)
    : AccAdd(amount), _savedIn(savedIn) {
    Id = id;
    Amount = amount;
}

bool CountedItemData::Add(int64_t value) {
    Accumulate(Amount, value);
    Accumulate(AccAdd, value);
    OnAmountChanged();
    return true;
}

bool CountedItemData::Use(int64_t value) {
    // A negative value would pass the second test and raise Amount.
    if (value < 0 || Amount < value) return false;
    Amount -= value;
    Accumulate(AccUse, value);
    OnAmountChanged();
    return true;
}

void CountedItemData::OnAmountChanged() {
    if (_savedIn) PDManager::RequestSave(*_savedIn);
    OnUpdateProperty.Dispatch();
}

}  // namespace game
