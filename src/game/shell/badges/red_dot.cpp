/*
 * Lights every ancestor of a lit badge, and clears upward only until an ancestor still has a lit
 * child.
 */
#include "game/shell/badges/red_dot.h"

#include <algorithm>

namespace game {

void RedDot::SetValue(bool val) {
    value = val;
    if (Parent && val) Parent->SetValue(true);
    if (Parent && !val) Parent->Recompute();
    OnUpdateValue.Dispatch();
}

void RedDot::Recompute() {
    value = std::ranges::any_of(children, &RedDot::value);
    if (!value) SetValue(false);
}

}  // namespace game
