// From towers, items and grades to what stands for them on the screen.
#pragma once

#include <string>

#include "game/prelude.h"

namespace framework {
class ObjectReference;
}

namespace game {

enum class eItem;
enum class eTowerType;

inline namespace HoldlineExtension {

/// The card that upgrades a tower. The hero and the dome have none.
eItem ToEnhanceItem(eTowerType tower);
/// The item's icon; empty when the item has no row.
std::string GetSpriteName(eItem item);

}  // namespace HoldlineExtension

namespace CustomExtension {

/// White for the lowest grade, and for any that is unknown.
Color GetColor(int grade);

}  // namespace CustomExtension

/// Makes the element the place that rewards of this currency fly to. For any other item it keeps its kind.
void ChangeReferenceType(Ref<framework::ObjectReference> reference, eItem item);

}  // namespace game
