// Tells what an item is and where to get more.
// TODO: the popup and its template.
#pragma once

#include <cstdint>

#include "game/shell/popups/popup_base.h"

namespace game {

enum class eItem;

enum class eCountMode { Owned, Provided };

class PopupItemInfo final : public PopupBase {
public:
    static void Open(eItem /*item*/, int64_t /*amount*/, eCountMode /*countMode*/) {}
};

}  // namespace game
