// Helpers for screens: lists of pooled cells, layout on demand, and where things are on the screen.
#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/scene/pool.h"

namespace framework {

namespace RectTransformExtension {

/// Lays out now, and not before the next drawing. An inactive node, or none, is left alone.
void ForceLayoutRebuildChild(engine::Ref<engine::Node> rt);

}  // namespace RectTransformExtension

namespace Utils {

inline constexpr auto ForceLayoutRebuild = RectTransformExtension::ForceLayoutRebuildChild;

engine::Ref<engine::Node> SpawnCell(std::string_view templateName, engine::Ref<engine::Node> cellRoot);

/// Grows or shrinks the list at its end, with cells of the pool "UI" whose template is named as `uiType` is. Cells that
/// stay keep their place and what they show.
template <class T, base::NamedEnum PoolUi>
void SetCellListSize(std::vector<engine::Ref<T>>& listCell, int amount, engine::Ref<engine::Node> cellRoot,
                     PoolUi uiType, bool isForceRebuildLayout = false) {
    const auto wanted = static_cast<std::size_t>(amount > 0 ? amount : 0);
    if (listCell.size() == wanted) return;

    for (; listCell.size() > wanted; listCell.pop_back()) {
        if (listCell.back()) engine::Despawn(listCell.back()->GetNode());
    }
    while (listCell.size() < wanted) {
        listCell.push_back(SpawnCell(base::EnumName(uiType), cellRoot)->template GetComponent<T>());
    }
    if (isForceRebuildLayout) ForceLayoutRebuild(cellRoot);
}

/// The point of the world under the pointer.
base::Vec2 GetMouseWorldPos();
/// A little above it, where the finger does not hide it.
base::Vec2 GetMouseWorldPosUp();
/// In canvas units, for an interface element and for an object of the world alike.
base::Vec2 GetScreenPos(engine::Ref<engine::Node> tr);

}  // namespace Utils

}  // namespace framework
