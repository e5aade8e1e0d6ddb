// Every stage that the player has reached, by type, with its best remaining dome health and its three stars. Each star
// pays once; one tap claims all that a stage has earned, a star not yet earned shows what it would pay, and a stage can
// be picked as the next to play.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class GridView;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

enum class eStageType;
struct StageProgressData;
struct TStageProgressReward;
struct TStageReward;
class TutorialTarget;
class UCTabGroup;
class UICustomSlider;

class SlotStageProgress final : public engine::Component {
public:
    static constexpr int kStarCount = 3;

    void Bind(engine::Binder& binder) override;
    void SetData(const TStageReward* stageReward, int selectedStageId);
    void UpdateView();

    /// Claims every star that the stage has earned.
    void OnClickReward();
    /// Shows what a star not yet earned would pay.
    void OnClickReward(int index);
    void OnClickStageInfo();
    void OnClickGo();

    static bool CanClaimReward(const StageProgressData& data, const TStageProgressReward* progressReward, int index);

private:
    struct Star {
        Ref<Node> button;
        Ref<Node> on;
        Ref<Node> off;
        Ref<engine::ParticleSystem> particle;
        Ref<Node> reddot;
    };

    /// A star's button claims when it can, and otherwise shows its reward.
    void OnClickStar(int index);
    std::shared_ptr<StageProgressData> Progress() const;
    void TryReward();

    Ref<engine::Text> txtTitle;
    Ref<UICustomSlider> slierReward;
    std::array<Star, kStarCount> _stars;
    std::vector<Ref<Node>> _goStars;
    Ref<Node> _goPerfect;
    Ref<engine::Text> _txtHP;
    Ref<Node> _goSelect;
    Ref<TutorialTarget> _target;

    const TStageReward* _stageReward = nullptr;
    const TStageProgressReward* _progressReward = nullptr;
    int _stageId = 0;
};

class PopupStageProgress final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Show() override;
    void HideComplete() override;
    void OnDisable() override;

    void OnTabSelect(int tabId);
    void InitData();
    void UpdateView();
    void OnClickMoveToIncomplete();
    /// -1 when every listed stage is perfect.
    int FindIncompleteStageIndex() const;

    const std::vector<const TStageReward*>& StageRewards() const { return _stageRewards; }
    int SelectedStageId() const { return _selectedStageId; }

private:
    Ref<Node> OnGetItemByRowColumn(int index);
    engine::Task<> ResetScrollPositionAsync();
    engine::Task<> MoveToIncompleteStageAsync();
    void MoveTo(int index);

    Ref<UCTabGroup> tabStageType;
    Ref<engine::GridView> _grid;
    eStageType _selectedType{};
    std::vector<const TStageReward*> _stageRewards;
    int _selectedStageId = 0;
};

}  // namespace game
