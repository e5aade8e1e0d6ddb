// Raises one owned skin of any category by a level. It sets the skin at its level beside the skin one level up, and
// names the price: the skin's own pieces, or one unit of the upgrade currency of its category and rarity. At the top
// level the pieces left over turn into that currency, which is shown once the result has been closed.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/economy/items/reward_bundle.h"
#include "game/save/skin_tables.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CellItemViewBase;
class SkinPreview;

class PopupSkinRankUp final : public PopupBase {
public:
    /// A skin at one level, as the two sides show it.
    struct LevelView {
        int Level = 0;
        std::vector<std::pair<eStat, float>> Stats;
        bool HasAbility = false;
        int AbilityValue = 0;
    };

    void Bind(engine::Binder& binder) override;

    void SetData(eSkinCategory category, int skinId);
    void OnClickUpgrade();
    void ShowPendingConvertReward();
    LevelView GetLevelView(int skinId, int level) const;

private:
    void UpdatePreview();
    void UpdateView();
    void UpdateStatText(const Ref<engine::Text>& text, const LevelView& view, int position) const;
    void UpdateTowerIcon(bool hasAbility);
    void UpdateCosts();

    eSkinCategory _category = eSkinCategory::CHARACTER;
    int _skinId = 0;
    std::optional<RewardBundle> _pendingConvertReward;

    std::vector<Ref<Node>> _goBeforeStars;
    std::vector<Ref<Node>> _goAfterStars;
    Ref<Node> _goStats1;
    Ref<engine::Text> _txtBeforeStat1;
    Ref<engine::Text> _txtAfterStat1;
    Ref<Node> _goStats2;
    Ref<engine::Text> _txtBeforeStat2;
    Ref<engine::Text> _txtAfterStat2;
    Ref<Node> _goSkills;
    Ref<engine::Text> _txtBeforeSkillLevel;
    Ref<engine::Text> _txtAfterSkillLevel;
    std::vector<Ref<engine::Image>> _imgTowerIcon;
    std::vector<Ref<CellItemViewBase>> _costs;
    std::vector<Ref<Node>> _goOr;
    Ref<Node> _goUpgradeOff;
    Ref<SkinPreview> _preview;
};

}  // namespace game
