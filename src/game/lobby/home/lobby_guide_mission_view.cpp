// The banner over the start button. It shows the current guide mission, and a tap claims its reward or, while it is
// not done, leads to where it is done.
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/calendars/guide_mission_manager.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/language_manager.h"
#include "game/gamedata/rows/mission_rows.h"
#include "game/helpers/path_shortcut.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_guide_mission.h"
#include "game/save/player_quest.h"
#include "game/shell/items/cell_item_view.h"

namespace game {

class LobbyGuideMissionView final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override { Init(); }

private:
    void Init();
    void UpdateView();
    void OnClickGetReward();

    Ref<Node> goRoot;
    Ref<Node> goRedDot;
    Ref<engine::Text> textDesc;
    Ref<CellItemViewBase> _cellItem;
    Ref<Node> _goCanClear;
    Ref<Node> _goCannotClear;
    /// Lets the reward be tapped for its details, as long as a tap could not claim it.
    Ref<engine::Image> _imgRaycast;
    std::shared_ptr<PlayerGuideMission> _data;
};

QS_COMPONENT(LobbyGuideMissionView);

void LobbyGuideMissionView::Bind(engine::Binder& binder) {
    binder.Link("goRoot", goRoot);
    binder.Link("goRedDot", goRedDot);
    binder.Link("textDesc", textDesc);
    binder.Link("cellItem", _cellItem);
    binder.Link("goCanClear", _goCanClear);
    binder.Link("goCannotClear", _goCannotClear);
    binder.Link("imgRaycast", _imgRaycast);
    binder.Handler("OnClickGetReward", &LobbyGuideMissionView::OnClickGetReward);
}

void LobbyGuideMissionView::Init() {
    _data = PDManager::Data().GuideMission;
    LanguageManager::Inst()->OnLanguageChanged.AddListener(this, &LobbyGuideMissionView::UpdateView);
    _data->OnChangeDataEvent.AddListener(this, &LobbyGuideMissionView::UpdateView);
    PDManager::Data().Quest->OnQuestDataChanged.AddListener(this, &LobbyGuideMissionView::UpdateView);
    UpdateView();
}

void LobbyGuideMissionView::UpdateView() {
    // Quests count every kill of a battle while the lobby is hidden; OnEnable catches up.
    if (!IsActiveInHierarchy()) return;
    goRoot->SetActive(_data->HasGuideMission());
    if (!_data->HasGuideMission()) return;

    const TGuideMission& mission = *_data->CurSpec;
    const bool isClaimable = _data->Done() && !_data->IsRewarded;
    MissionConditionManager::SetConditionDesc(*textDesc, mission.type, mission.value);
    _goCanClear->SetActive(isClaimable);
    _goCannotClear->SetActive(!isClaimable);
    goRedDot->SetActive(isClaimable);
    _cellItem->SetData(mission.reward_id, mission.reward_count);
    _imgRaycast->SetTouchable(!isClaimable);
}

void LobbyGuideMissionView::OnClickGetReward() {
    RewardBundle reward;
    if (_data->TryGetReward(&reward)) {
        GuideMissionManager::Inst()->UpdateMission();
        PDManager::SaveImmediately().Forget();
        ItemSystem::ShowReward(reward);
    } else {
        PathShortcut::Go(_data->CurSpec->path);
    }
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::CLEAR_GUIDE_QUEST);
}

}  // namespace game
