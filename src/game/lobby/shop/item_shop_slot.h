// A product's card in a shop.
// TODO: the card itself, and the product views that it counts for each screen.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace game {

class ItemShopSlot : public engine::Component {
public:
    static void ClearScreenSessions() {}
    static void ClearScreenSession(std::string_view /*screen*/) {}
};

}  // namespace game
