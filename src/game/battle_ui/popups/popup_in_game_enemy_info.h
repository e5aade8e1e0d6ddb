// The enemies of a stage: its bosses and elites one at a time, and the rest as portraits. Opened from outside a battle,
// it also lists what a win pays.
#pragma once

#include <vector>

#include "game/gamedata/battle_enums.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CellItemViewCommon;
struct TEnemy;
struct TStage;

/// The first row with the uid, or null.
const TEnemy* FindEnemyRow(int uid);

/// An enemy's portrait and name. A tap tells its trait.
class EnemyInfoButton final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetEnemyInfo(const TEnemy* enemy);
    void OnClickInfoBtn();

private:
    Ref<engine::Image> _bossImage;
    Ref<engine::Text> _bossName;
    const TEnemy* _enemy = nullptr;
};

class PopupInGameEnemyInfo final : public PopupBase {
public:
    enum class eInfoMode { OnlyEnemy, All };

    /// Any stage, with its rewards.
    static void Open(int stageId, eStageType stageType);

    void Bind(engine::Binder& binder) override;
    /// The selected stage, without rewards.
    void Show() override;
    void Hide() override;
    void SetData(int stageId, eStageType stageType);

    void OnClickLeft() { ShowBoss(_currentIndex - 1); }
    void OnClickRight() { ShowBoss(_currentIndex + 1); }

private:
    void ShowStage(int stageId, eStageType stageType, eInfoMode infoMode);
    void CollectEnemies(const TStage* stage);
    void ShowBoss(int index);
    void ShowRewards(int stageId, eStageType stageType, eInfoMode infoMode);

    Ref<engine::Text> _txtTitle;
    Ref<Node> _goSlotEnemyInfoBoss;
    Ref<Node> _goEmptyBossInfo;
    Ref<EnemyInfoButton> _bossInfoButton;
    Ref<engine::Text> _txtBossIndex;
    Ref<Node> _btnLeft;
    Ref<Node> _btnRight;
    std::vector<Ref<EnemyInfoButton>> _normalSlots;
    Ref<Node> _goRewardRoot;
    std::vector<Ref<CellItemViewCommon>> _rewardSlots;

    std::vector<const TEnemy*> _bossEnemies;
    std::vector<const TEnemy*> _normalEnemies;
    int _currentIndex = 0;
};

}  // namespace game
