// A reward as an item cell shows it.
#pragma once

#include <memory>

namespace game {

class IItemData;
class RewardData;

/// A record that is in nobody's inventory: a chip or a piece of equipment has the uid 0.
std::shared_ptr<IItemData> MakeItemData(const RewardData& rewardData);

}  // namespace game
