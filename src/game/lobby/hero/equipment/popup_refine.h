// Turns one spare copy of a chip of the three top rarities, and some solvent, into another chip of that rarity.
#pragma once

#include <functional>
#include <memory>

#include "engine/animation/tween.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class ItemDataChip;
class SlotChipInventory;

class PopupRefine final : public PopupBase {
public:
    using OnRefinedAction = std::function<void(std::shared_ptr<ItemDataChip>)>;

    void Bind(engine::Binder& binder) override;
    void OnDisable() override;

    void SetData(std::shared_ptr<ItemDataChip> data, OnRefinedAction onRefined);

private:
    void UpdateView();
    void UpdateCost();
    void OnClickRefine();
    void PlayReveal();

    Ref<SlotChipInventory> cellItem;
    Ref<engine::Text> txtName;
    Ref<engine::Text> txtStat;
    Ref<engine::Image> imgCost;
    Ref<engine::Text> txtCost;
    Ref<engine::ParticleSystem> fxRefine;

    std::shared_ptr<ItemDataChip> _data;
    OnRefinedAction _onRefined;
    engine::Tween _reveal;
};

}  // namespace game
