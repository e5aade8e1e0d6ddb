// A tower's numbers as its information popup words them.
#pragma once

#include <string>

namespace game {

enum class eStatType;
class TowerData;
struct TTowerLevelUp;

namespace TowerTexts {

std::string GetStatValue(const TowerData& tower, eStatType kind);
/// What the next level changes: "+12", or "-0.1" for a shorter cooldown. Empty when it changes nothing that shows.
std::string GetUpgradeDiff(const TowerData& tower, eStatType kind);
/// The card that the level unlocks and the changes that it announces. Empty, and logged, for an unknown card.
std::string DescribeLevel(const TTowerLevelUp& level);
std::string GetCardName(int cardId);

}  // namespace TowerTexts
}  // namespace game
