// The lobby's dungeon tab: one entry for the gear dungeon and one for the shield dungeon, each with what its next stage
// pays, or a lock until the shield dungeon opens. An entry's button opens that dungeon's own popup.
#pragma once

#include <utility>
#include <vector>

#include "game/gamedata/battle_enums.h"
#include "game/gamedata/lobby_enums.h"
#include "game/lobby/ui_lobby_content_base.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class CellItemViewCommon;
enum class eItem;
struct TStageReward;

class UILobbyDungeon_Slot final : public engine::Component {
public:
    using Reward = std::pair<eItem, int64_t>;

    void Bind(engine::Binder& binder) override;

    void Initialize(eStageType stageType);
    void OnClickEnter();

    static bool TryGetContentGate(eStageType stageType, eContent& content);
    /// What a stage of the dungeon pays, in the order the table gives it, entries of no item included.
    static std::vector<Reward> CollectRewards(eStageType stageType, const TStageReward& row);
    /// The row that stands for the stage: the last at or below it, else the first.
    static const TStageReward* PreviewRow(eStageType stageType, int stage);
    /// The rewards to show, rarest first, without entries of no item.
    static std::vector<Reward> PreviewRewards(eStageType stageType, int stage);
    static int GetItemRarity(eItem item);

private:
    void RefreshLockText(eContent content);
    static void SetRewardView(const Ref<CellItemViewCommon>& cell, eItem item, int64_t amount);

    Ref<engine::Text> _txtTitle;
    Ref<engine::Text> _txtDesc;
    std::vector<Ref<CellItemViewCommon>> itemViews;
    Ref<Node> _lockPanel;
    Ref<Node> _bottom;
    Ref<engine::Text> _lockText;
    eStageType _stageType = eStageType::EQUIP_DUNGEON;
};

class UILobbyDungeon final : public UILobbyContentBase {
public:
    void Bind(engine::Binder& binder) override;
    void Show() override;
    void PlayShowDirection() override;
    void UpdateView() override { InitView(); }

    void InitView();

private:
    Ref<engine::ScrollView> _scrollRect;
    Ref<UILobbyDungeon_Slot> _equipDungeonView;
    Ref<UILobbyDungeon_Slot> _shieldDungeonView;
};

}  // namespace game
