// One step of a milestone track: a reward, the points that reach it, the stretch of gauge from the step before, and a
// check mark once it is claimed. A tap claims a reached reward through the owner's action, which checks again, grants
// and saves; any other tap explains the item. The event board, the seven-day attendance and the monthly check-in use
// it.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine

namespace game {

class CellItemViewCommon;
enum class eItem;
struct TItem;

class ProgressItemSlot final : public engine::Component {
public:
    using Action = std::function<void()>;

    void Bind(engine::Binder& binder) override;

    /// `previousRequired` is the step before's requirement, 0 for the first, so that the segments join into one bar.
    void InitProgressItemSlot(eItem itemId, int itemCount, int requiredPoint, int previousRequired, int currentPoints,
                              bool claimed, Action onClaim);
    void RefreshState();
    /// Moves only the gauge and the step's number; the reward and the check mark stay as they are.
    void SetProgressGauge(int requiredPoint, int previousRequired, int currentPoints);
    void OnClickProgressItemBtn();
    void PlayClaimEffect();

    bool IsReached() const { return _currentPoints >= _requiredPoint; }
    bool IsClaimable() const { return IsReached() && !_claimed; }
    /// How full this step's stretch of the gauge is, from 0 to 1.
    static float GaugeFill(int requiredPoint, int previousRequired, int currentPoints);

private:
    void DisableCellButton();
    void ShowGauge();

    Ref<engine::Image> _itemImg;
    Ref<engine::Text> _itemAmountText;
    Ref<engine::Text> _progressStepText;
    Ref<CellItemViewCommon> _itemCell;
    Ref<Node> _claimedCheckObj;
    Ref<engine::ParticleSystem> _claimEffect;
    Ref<engine::Slider> _segmentSlider;

    eItem _itemId{};
    int _itemCount = 0;
    const TItem* _item = nullptr;
    int _requiredPoint = 0;
    int _segmentLo = 0;
    int _currentPoints = 0;
    bool _claimed = false;
    Action _onClaim;
};

}  // namespace game
