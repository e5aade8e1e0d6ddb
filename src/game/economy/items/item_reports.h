// The analytics events of items that move. Energy, gold and gems have events of their own.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct TItem;

struct ItemMovement {
    const TItem& spec;
    int64_t count;
    std::string_view at;
    std::string_view atDetail;
};

/// Before the grant: the event carries the amount that was owned until now.
void ReportItemEarned(const ItemMovement& movement);
void ReportCurrencyEarned(const ItemMovement& movement, int64_t beforeAmount);
void ReportCurrencySpent(const ItemMovement& movement, int64_t beforeAmount);

}  // namespace game
