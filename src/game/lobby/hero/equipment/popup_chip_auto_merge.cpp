#include "game/lobby/hero/equipment/popup_chip_auto_merge.h"

#include "engine/scene/binder.h"
#include "game/save/player_chip.h"

namespace game {

QS_COMPONENT(PopupChipAutoMerge);

// TODO: the choice of the merges, their preview and the merge.
void PopupChipAutoMerge::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
}

void PopupChipAutoMerge::Awake() {}

void PopupChipAutoMerge::Show() {
    PopupBase::Show();
}

void PopupChipAutoMerge::Hide() {
    PopupBase::Hide();
}

void PopupChipAutoMerge::UpdateView() {}

std::vector<PopupChipAutoMerge::MergeGroupInfo> PopupChipAutoMerge::FindMergeGroups(
    const std::vector<std::shared_ptr<ItemDataChip>>& /*chips*/, int /*maxRarity*/, int /*mergeCount*/,
    int /*materialLimit*/) {
    return {};
}

}  // namespace game
