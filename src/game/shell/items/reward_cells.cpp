/*
 * Makes cells until there is one for each reward, then passes every cell its reward, or null to
 * those past the count, which hides them for later use.
 */
#include "game/shell/items/reward_cells.h"

#include "engine/scene/binder.h"
#include "engine/scene/templates.h"

namespace game {

QS_COMPONENT(RewardCells);

void RewardCells::Bind(engine::Binder& binder) {
    binder.Field("cellTemplate", _cellTemplate);
}

void RewardCells::SetData(std::span<const RewardData> rewards) {
    _shownCount = rewards.size();
    while (_cells.size() < _shownCount)
        _cells.push_back(engine::Instantiate<CellItemViewBase>(_cellTemplate, GetNode()));
    for (std::size_t i = 0; i < _cells.size(); ++i) _cells[i]->SetData(i < _shownCount ? &rewards[i] : nullptr);
}

}  // namespace game
