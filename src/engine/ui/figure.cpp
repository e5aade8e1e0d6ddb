/*
 * Scales its node, once at binding, by pixels per unit and `zoom`, the reverse of WorldCanvas.
 */
#include "engine/ui/figure.h"

#include "engine/assets/sprite.h"
#include "engine/scene/binder.h"

namespace engine {

QS_COMPONENT(Figure);

void Figure::Bind(Binder& binder) {
    GetNode()->SetLocalScale(GetNode()->LocalScale() * kPixelsPerUnit * binder.Attribute<float>("zoom").value_or(1));
}

}  // namespace engine
