// The cell in which every screen shows an item. It holds the item and a tap action; the modules on its node each draw
// their own part, so a template composes a cell's look from the modules that it lists.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Button;
class ParticleSystem;
}  // namespace engine

namespace game {

enum class eItem;
class IItemData;
class RewardData;

class CellItemViewBase : public engine::Component {
public:
    using Action = std::function<void()>;

    void Bind(engine::Binder& binder) override;

    /// Null hides the cell, which keeps what it had.
    void SetData(const RewardData* rewardData, Action action = {});
    void SetData(const RewardData& rewardData, Action action = {}) { SetData(&rewardData, std::move(action)); }
    void SetData(eItem item, int64_t amount, Action action = {});
    void SetData(std::shared_ptr<IItemData> itemData, Action action = {});
    virtual void UpdateView();
    /// Shows the glow of a reward that can be claimed, until the next SetData.
    void SetRewardable(bool rewardable);
    bool HasAction() const { return _action != nullptr; }

    std::shared_ptr<IItemData> ItemData;
    /// Without it, a cell that has no action lets taps through.
    bool canClick = true;

private:
    void UpdateButton();
    void OnClick();

    Action _action;
    Ref<engine::Button> _button;
};

class CellItemViewCommon final : public CellItemViewBase {
public:
    void Bind(engine::Binder& binder) override;
    void PlayParticle();

private:
    Ref<engine::ParticleSystem> _particle;
};

}  // namespace game
