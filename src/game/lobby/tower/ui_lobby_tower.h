// The lobby's tower tab: the core, the critical damage that all tower levels add up to, and a card for each tower.
#pragma once

#include <memory>
#include <vector>

#include "game/lobby/ui_lobby_content_base.h"

namespace engine {
class GridView;
class Image;
class Skeleton;
class Text;
}  // namespace engine

namespace game {

class TowerData;
class TutorialTarget;
class UICustomSlider;

// A card that the grid recycles: SetData may be called again with another tower, and has to come
// before UpdateView or a click, which both use the tower unchecked.
class SlotTowerInventory final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnDisable() override;

    void SetData(std::shared_ptr<TowerData> tower);
    void UpdateView();

private:
    void StopListening();
    void OnClick();

    Ref<engine::Text> txtName;
    Ref<engine::Text> txtLevel;
    Ref<engine::Image> imgIcon;
    Ref<engine::Image> imgElement;
    Ref<UICustomSlider> sliderAmount;
    Ref<engine::Text> txtLock;
    Ref<Node> goReddot;
    // Enabled just while the card shows the tower that sorts as 0.
    Ref<TutorialTarget> _target;
    Ref<Node> goMain;
    Ref<Node> goLock;
    Ref<Node> _goComingSoon;
    // Shared with the save and the tab's list. Null until the first SetData, and kept after the
    // card is disabled.
    std::shared_ptr<TowerData> _data;
};

class UILobbyTower final : public UILobbyContentBase {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show() override;
    void UpdateView() override;

private:
    void ListTowers();
    void ShowCoreSkin();
    void OnClickSkin();

    Ref<engine::GridView> loopGridView;
    Ref<engine::Text> txtCriDmgRate;
    // Found among the children once they are built, not linked by name.
    Ref<engine::Skeleton> _skeletonGraphic;
    // Sorted and without the dome; its indices are the grid's indices.
    std::vector<std::shared_ptr<TowerData>> _listData;
};

}  // namespace game
