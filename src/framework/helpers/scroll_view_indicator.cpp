/*
 * On every update the scroll position is turned into a page number and the whole row of dots is
 * coloured afresh.
 */
#include "framework/helpers/scroll_view_indicator.h"

#include "engine/scene/binder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace framework {

QS_COMPONENT(ScrollViewIndicator);

void ScrollViewIndicator::Bind(engine::Binder& binder) {
    binder.Link("scrollRect", _scrollRect);
    binder.Link("dots", _dots);
    binder.Field("activeColor", _activeColor);
    binder.Field("inactiveColor", _inactiveColor);
}

void ScrollViewIndicator::Update() {
    const int pageCount = static_cast<int>(_dots.size());
    // The pages span pageCount - 1 steps: with five dots, 0.5 gives 2, the middle one. Clamping
    // keeps an end dot lit when the view is overscrolled.
    const int page = base::RoundToInt(base::Clamp01(_scrollRect->NormalizedPosition().x) * (pageCount - 1));
    for (int i = 0; i < pageCount; ++i) _dots[i]->SetColor(i == page ? _activeColor : _inactiveColor);
}

}  // namespace framework
