// Today's quests: what each asks, what it pays, how far it has got, and a claim, a way there or a cleared mark.
#pragma once

#include <memory>
#include <vector>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class ListView;
class Text;
}  // namespace engine

namespace game {

class CellItemViewCommon;
class QuestData;
class UICustomSlider;

class SlotDailyQuest final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(std::shared_ptr<QuestData> data);
    void UpdateView();
    void OnClickClaim();
    void OnClickGo();

    engine::Event<> OnClaimed;

private:
    Ref<engine::Text> txtName;
    Ref<CellItemViewCommon> cellItem;
    Ref<UICustomSlider> sliderProgress;
    Ref<Node> _goClaim;
    Ref<Node> _goGo;
    Ref<Node> _goCleared;
    std::shared_ptr<QuestData> _data;
};

class PopupDailyQuest final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Show() override;
    void OnDisable() override;

    void InitData();
    void UpdateView();

private:
    void Prepare();
    Ref<Node> MakeRow(int index);
    void OnSlotClaimed();
    void OnNextDay();
    engine::Task<> ScrollToTopAfterLayout();

    Ref<engine::ListView> loopGridView;
    std::vector<std::shared_ptr<QuestData>> _listData;
    bool _isPrepared = false;
};

}  // namespace game
