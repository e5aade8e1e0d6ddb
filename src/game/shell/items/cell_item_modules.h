// The parts that an item cell is composed of. Each sits on the cell's own node.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

enum class eItem;
class IItemData;

class CellItemViewModuleBase : public engine::Component {
public:
    /// The item has a row.
    virtual void Init(const IItemData& data) = 0;
};

class CellItemViewModuleAmount final : public CellItemViewModuleBase {
public:
    void Bind(engine::Binder& binder) override;
    void Init(const IItemData& data) override;
    /// For a cost: what is held, in red or green, over what is needed.
    void SetHaveNeed(int64_t have, int64_t need);

private:
    Ref<engine::Text> txtAmount;
};

class CellItemViewModuleFrame final : public CellItemViewModuleBase {
public:
    void Bind(engine::Binder& binder) override;
    void Init(const IItemData& data) override;

private:
    Ref<engine::Image> imgFrame;
};

/// The grade of a piece of equipment, or of those in a box.
class CellItemViewModuleGrade final : public CellItemViewModuleBase {
public:
    void Bind(engine::Binder& binder) override;
    void Init(const IItemData& data) override;

private:
    Ref<engine::Text> txtGrade;
    Ref<Node> goGrade;
};

/// Answers the tap on a cell that has no action of its own.
class CellItemViewModuleItemInfo final : public CellItemViewModuleBase {
public:
    void Init(const IItemData& data) override;
    void OnClick();

private:
    eItem _item{};
    int64_t _amount = 0;
};

class CellItemViewModuleRewardable final : public CellItemViewModuleBase {
public:
    void Bind(engine::Binder& binder) override;
    void Init(const IItemData&) override { SetRewardable(false); }
    void SetRewardable(bool rewardable) { _goEffect->SetActive(rewardable); }

private:
    Ref<Node> _goEffect;
};

/// The icon. A select box shows what has been chosen from it, or else a plus.
class CellItemViewModuleThumbnail final : public CellItemViewModuleBase {
public:
    void Bind(engine::Binder& binder) override;
    void Init(const IItemData& data) override;
    void SetThumbnail(std::string_view icon);

private:
    Ref<engine::Image> imgThumbnail;
    Ref<Node> imgAdd;
    Ref<Node> _goExchange;
};

}  // namespace game
