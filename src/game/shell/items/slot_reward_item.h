// The reward slot of the result screens: one piece, with the amount in full and a mark for a doubled reward.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/economy/items/reward_bundle.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class SlotRewardItem final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// Null hides the slot.
    void SetData(const RewardData* rewardData, bool isDoubled = false);
    void SetData(const RewardData& rewardData, bool isDoubled = false) { SetData(&rewardData, isDoubled); }
    void OnClickSlot();

private:
    void UpdateView();
    void UpdateTypeSpecificFields(const TItem& spec);

    Ref<engine::Image> imgFrame;
    Ref<engine::Image> imgIcon;
    Ref<engine::Text> txtAmount;
    Ref<Node> _goDoubled;
    Ref<Node> goGrade;
    Ref<engine::Text> txtGrade;
    Ref<Node> goEqType;
    Ref<engine::Image> imgEqType;
    std::optional<RewardData> _rewardData;
};

}  // namespace game
