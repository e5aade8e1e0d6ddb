// Celebrates a rise of the account's level. It grants the rewards of every level gained, shows the tower that came
// with them, and on closing sends the rewards flying to their places.
#pragma once

#include <vector>

#include "game/economy/items/reward_bundle.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CellItemViewCommon;

class PopupLevelUP final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void HideAnim() override;

    /// Grants and saves at once, which also settles the save's pending range. Completes when the popup has closed.
    engine::Task<> SetData(int prevLevel, int curLevel);

private:
    static RewardBundle GrantLevels(int prevLevel, int curLevel);
    void ShowRewards(RewardBundle granted);
    void ShowUnlockedTower(int prevLevel, int curLevel);

    Ref<engine::Text> _txtPrevLevel;
    Ref<engine::Text> _txtCurLevel;
    std::vector<Ref<CellItemViewCommon>> _listRewardCell;
    Ref<Node> _goUnlock;
    Ref<engine::Image> _imgUnlockTower;
    Ref<engine::Text> _txtUnlockTower;
    /// What the cells show, and has yet to fly.
    std::vector<RewardData> _shownRewards;
};

}  // namespace game
