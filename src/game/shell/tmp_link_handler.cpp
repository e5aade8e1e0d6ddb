/*
 * Turns a tap on a label into an OnClickLink event. The touch filter and the click share
 * FindLinkWithPadding, so both accept the same padded area around a link.
 */
#include "game/shell/tmp_link_handler.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"

namespace game {

QS_COMPONENT(TMPLinkHandler);

void TMPLinkHandler::Bind(engine::Binder& binder) {
    binder.Field("hitPadding", _hitPadding);
}

void TMPLinkHandler::Awake() {
    _txt = GetComponent<engine::Text>();
    _txt->SetTouchable(true);
}

std::optional<int> TMPLinkHandler::FindLinkWithPadding(Vec2 screenPos) const {
    return _txt->LinkAt(screenPos, _hitPadding);
}

void TMPLinkHandler::OnPointerClick(const engine::PointerEvent& event) {
    const std::optional<int> index = FindLinkWithPadding(event.position);
    if (!index) return;
    const engine::Text::Link link = _txt->Links()[*index];
    // The link's bounds are local to the label, so the centre is converted through its node.
    OnClickLink.Dispatch(link.id, GetNode()->LocalToWorld(link.bounds.Center()));
}

}  // namespace game
