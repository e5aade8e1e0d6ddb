/*
 * Binds the touch settings of a graphic and tests whether a canvas point lands on it, first
 * against its padded rectangle and then against the enabled touch filters on its node.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/binder.h"

namespace engine {

void Graphic::Bind(Binder& binder) {
    Widget::Bind(binder);
    binder.Field("touch", _isTouchable);
    binder.Field("touchPadding", _touchPadding);
}

bool Graphic::Covers(base::Vec2 canvasPoint) const {
    const base::Rect area = GetRect()->LocalRect();
    const base::Affine& world = GetNode()->World();
    // A node scaled to zero along an axis has no inverse to bring the point into its space.
    if (base::Cross(world.xAxis, world.yAxis) == 0) return false;
    if (!base::Rect{area.min - _touchPadding, area.max + _touchPadding}.Contains(world.Inverse().Point(canvasPoint))) {
        return false;
    }
    for (const Component* component : GetNode()->ComponentPointers()) {
        const auto* filter = dynamic_cast<const ITouchFilter*>(component);
        if (filter && component->IsEnabled() && !filter->TakesTouchAt(canvasPoint)) return false;
    }
    return true;
}

}  // namespace engine
