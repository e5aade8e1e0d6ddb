// The hero's stats in two lists: what all the worn chips add up to, and the attack of each kind that the hero has now.
#pragma once

#include <memory>
#include <vector>

#include "game/shell/popups/popup_base.h"
#include "game/shell/widgets/uc_tab.h"

namespace engine {
class GridView;
class Text;
}  // namespace engine

namespace game {

enum class eStat;

QS_ENUM(eHeroStatTab, CHIP, ATTACK);

class PopupHeroStatInfo final : public PopupBase {
public:
    struct StatDisplayData {
        eStat Stat{};
        double Value = 0;
    };

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Show() override;

    void OnTabSelect(eHeroStatTab tab);
    void UpdateView();
    const std::vector<StatDisplayData>& Data() const { return _listData; }

    /// In the order in which the stats were first met, slot by slot and place by place.
    static std::vector<StatDisplayData> SumWornChips();
    static std::vector<StatDisplayData> CurrentAttacks();

private:
    void UpdateTitle(eHeroStatTab tab);
    void InitData(eHeroStatTab tab);
    Ref<Node> OnGetItem(int index);

    Ref<engine::GridView> grid;
    Ref<UCTabGroup> tabGroup;
    Ref<engine::Text> txtTitle;
    std::shared_ptr<TabViewController<eHeroStatTab>> _tabView;
    std::vector<StatDisplayData> _listData;
};

}  // namespace game
