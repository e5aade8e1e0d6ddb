// A skin in the collection grid: its picture in the frame of its rarity, its stars, and whether it is selected, worn,
// locked or ready to unlock or level up. A row holds as many cells as its template has.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/save/skin_tables.h"

namespace engine {
class Image;
}

namespace game {

struct SkinCellState {
    bool isSelected = false;
    bool isEquipped = false;
    bool isOwned = false;
};

class SlotSkin final : public engine::Component {
public:
    static constexpr int kEmpty = -1;

    void Bind(engine::Binder& binder) override;

    void SetData(eSkinCategory category, int skinId, SkinCellState state);
    void UpdateView();
    void SetRootActive(bool isActive);
    void SetEmpty();
    int SkinId() const { return _skinId; }

    engine::Event<int> onClick;

private:
    void OnClick();
    void ShowStars(int level);

    eSkinCategory _category = eSkinCategory::CHARACTER;
    int _skinId = kEmpty;
    Ref<Node> root;
    Ref<engine::Image> imgIcon;
    Ref<engine::Image> _imgRarityFrame;
    Ref<Node> goSelected;
    Ref<Node> goEquipped;
    Ref<Node> goLocked;
    Ref<Node> goReddot;
    Ref<Node> goStars;
    std::vector<Ref<Node>> stars;
};

class RowSkin final : public engine::Component {
public:
    using CellState = std::function<SkinCellState(int skinId)>;

    void Bind(engine::Binder& binder) override;

    void SetRowData(eSkinCategory category, std::span<const int> rowSkinIds, const CellState& getCellState);

    engine::Event<int> onClickSlot;

private:
    void OnClickSlot(int skinId) { onClickSlot.Dispatch(skinId); }

    std::vector<Ref<SlotSkin>> slots;
};

}  // namespace game
