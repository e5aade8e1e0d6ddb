// Raises one dome science by a level: its level and value now and after, and the price of the next level.
#pragma once

#include "game/shell/popups/popup_base.h"

namespace engine {
class Text;
}

namespace game {

class CellItemViewBase;

class PopupDomeScienceUpgrade final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(int scienceId);
    void UpdateView();
    void OnClickUpgrade();
    void Upgrade();

private:
    int _scienceId = 0;
    Ref<engine::Text> _txtDesc;
    Ref<engine::Text> _txtBeforeLevel;
    Ref<engine::Text> _txtAfterLevel;
    Ref<CellItemViewBase> _cost;
    Ref<Node> _goUpgrade;
    Ref<Node> _goUpgradeOn;
    Ref<Node> _goUpgradeOff;
    Ref<Node> _goMax;
};

}  // namespace game
