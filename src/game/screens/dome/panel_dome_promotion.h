// The dome's promotion tab: its level, its stats now and after the next level, the price of that level (an enhancement,
// or a breakthrough when it costs promotion stones), the health bonus of the sciences, the list of sciences and the
// dome skin that is worn.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DomeSkinPreview;
class DynamicScroller;
class SlotDomeScience;
class SlotStat;
struct TDomePromotion;

class PanelDomePromotion final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnDisable() override;

    void Refresh();
    void InitData();
    void UpdateView();
    void OnClickLevelUp();
    void LevelUp();
    void OnClickScience(int scienceId);
    const std::vector<int>& ListScienceIds() const { return _listScienceIds; }

private:
    void UpdatePromotion();
    void UpdateStats(int level, bool isAtCap);
    void RebindCells();

    Ref<DomeSkinPreview> _domeSkinPreview;
    Ref<engine::Text> _txtLevel;
    std::vector<Ref<SlotStat>> _stats;
    Ref<Node> _goBtnLevelUp;
    Ref<Node> _goBtnMax;
    Ref<engine::Image> _imgCostIcon;
    Ref<engine::Text> _txtCost;
    Ref<engine::Text> _txtEnhance;
    Ref<Node> _goEnhance;
    Ref<Node> _goBreakThrough;
    Ref<DynamicScroller> _scroller;
    std::string _slotTemplate;
    Ref<engine::Text> _txtHp;
    std::vector<int> _listScienceIds;
};

}  // namespace game
