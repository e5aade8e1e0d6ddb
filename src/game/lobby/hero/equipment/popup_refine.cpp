#include "game/lobby/hero/equipment/popup_refine.h"

#include "engine/scene/binder.h"
#include "game/save/player_chip.h"

namespace game {

QS_COMPONENT(PopupRefine);

// TODO: the chip, the cost, and the refine.
void PopupRefine::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
}

void PopupRefine::SetData(std::shared_ptr<ItemDataChip> data, OnRefinedAction onRefined) {
    _data = std::move(data);
    _onRefined = std::move(onRefined);
}

}  // namespace game
