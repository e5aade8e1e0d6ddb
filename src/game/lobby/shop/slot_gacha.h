// One gacha chest in the shop: its two paid draws, the day's free draw for an ad, the pity count and the odds.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class GachaDrawButton;
class RewardBundle;
struct TGacha;

class SlotGacha final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetData(int gachaId);
    void UpdateView();

private:
    bool CanDrawFree() const;
    void UpdateRemainTime();
    void OnClickFree();
    void DrawFree(const std::string& placement);
    void OnClickInfo();
    void ShowPrizes(const RewardBundle& prizes);

    const TGacha* _spec = nullptr;
    Ref<engine::Text> _txtPity;
    std::vector<Ref<GachaDrawButton>> _drawButtons;
    Ref<engine::Button> _btnFree;
    Ref<Node> _goFreeOn;
    Ref<Node> _goFreeOff;
    Ref<engine::Text> _txtRemainTime;
};

}  // namespace game
