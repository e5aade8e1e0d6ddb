// One of the six chip places of an equipment slot: its chip, an empty place, or a locked place that can be bought.
// The equipment popup also shows another player's chips with it, read-only.
#pragma once

#include <memory>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

enum class eEquipmentType;
enum class eItem;
class ItemDataChip;
class SlotChipInventory;

class SlotChipInfo final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(std::shared_ptr<ItemDataChip> data, int idx, bool isSelectMode, bool isLocked,
                 eEquipmentType equipmentType);
    /// A chip of someone else's: 0 is an empty place, and nothing can be done with it.
    void SetDataReadonly(int chipId, int idx);
    void SetRemoveButtonVisible(bool visible);

    void OnClick();
    void OnClickUnlock();
    void OnClickRemove();

    int Index() const { return _idx; }

    /// The place's index.
    engine::Event<int> onClick;
    engine::Event<> onUnlocked;
    /// The place's index, when its remove button is pressed.
    engine::Event<int> onRemove;

private:
    void UpdateView();

    Ref<Node> goOn;
    Ref<Node> goOff;
    Ref<Node> goLock;
    Ref<Node> goSelect;
    Ref<engine::Text> txtUnlockPrice;
    Ref<SlotChipInventory> cellItem;
    Ref<engine::Text> txtStat;
    Ref<Node> goBtnRemove;

    std::shared_ptr<ItemDataChip> _data;
    int _idx = 0;
    bool _isSelectMode = false;
    bool _isLocked = false;
    bool _isReadonly = false;
    eEquipmentType _equipmentType{};
};

}  // namespace game
