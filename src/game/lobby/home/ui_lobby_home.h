// The home tab, where a battle is started: the selected stage with its enemies, the start button, and at the side the
// offers that are on at the moment. The selection itself is the Facade's.
#pragma once

#include <vector>

#include "game/lobby/ui_lobby_content_base.h"

namespace engine {
class Text;
}

namespace game {

class PopupBase;
class UCTabGroup;
class UIConditionalButton;
class UILobbyStageEnemyView;
enum class ePassType;

class UILobbyHome final : public UILobbyContentBase {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    void Show() override;
    void UpdateView() override;
    void UpdateLeftButtons();

private:
    void OnTabStageTypeSelect(int tabId);
    void OnClickPrevStage();
    void OnClickNextStage();
    void OnClickStart();
    void OnClickStageInfo();
    void OnClickPass();
    void OnClickPrivilege();
    void OnClickNewbie();
    void OnClickFirstPay();
    void UpdateLeftButtonsAfter(Ref<PopupBase> popup);

    Ref<engine::Text> txtStage;
    Ref<engine::Text> txtEnergyCost;
    Ref<UIConditionalButton> btnStart;
    Ref<Node> btnPrevStage;
    Ref<Node> btnNextStage;
    /// Its ids are eStageType's numbers.
    Ref<UCTabGroup> tabStageType;
    Ref<Node> _goNormalBG;
    Ref<Node> _goEliteBG;
    Ref<Node> _goObjNormal;
    Ref<Node> _goObjElite;
    Ref<Node> _goPass;
    Ref<Node> _goNewbie;
    Ref<Node> _goPackage;
    Ref<Node> _goPrivilege;
    Ref<UILobbyStageEnemyView> _stageEnemyView;
    std::vector<ePassType> _activePassTypes;
};

}  // namespace game
