// Which rows of the shop table a list shows, and in what order.
#pragma once

#include <vector>

namespace game {

enum class eShopCategory;
struct TShop;

/// The category's rows that the player has reached and not used up for good, by their sort order.
std::vector<const TShop*> ListShopRows(eShopCategory category);

/// The same for the shop tab: ads first, then gifts, then what costs something, and last what is sold out for now.
std::vector<const TShop*> ListShopRowsByOffer(eShopCategory category);

}  // namespace game
