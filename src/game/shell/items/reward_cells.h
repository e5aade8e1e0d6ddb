// Fills the row or grid on its node with one item cell for each reward. Cells are made as needed and kept.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/economy/items/reward_bundle.h"
#include "game/shell/items/cell_item_view.h"

namespace game {

class RewardCells final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(std::span<const RewardData> rewards);
    void SetData(const RewardBundle& bundle) { SetData(bundle.rewards); }
    /// Those that are in use, in the order of the rewards.
    std::span<const Ref<CellItemViewBase>> Cells() const { return std::span(_cells).first(_shownCount); }

private:
    std::string _cellTemplate = "CellItemViewCommon";
    std::vector<Ref<CellItemViewBase>> _cells;
    std::size_t _shownCount = 0;
};

}  // namespace game
