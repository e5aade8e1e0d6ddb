// The HUD's bottom bar: the dome's health, and the towers in play.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class HPSliderView;
class HudArea;
class SelectTowerView;

class UIInGameBottom final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void Init();
    void PlayEnterAnimation();

    Ref<game::HPSliderView> HPSliderView() const { return _hpsliderView; }
    Ref<SelectTowerView> SelectSkillView() const { return _selectSkillView; }

private:
    Ref<HudArea> _enterBottomArea;
    Ref<game::HPSliderView> _hpsliderView;
    Ref<SelectTowerView> _selectSkillView;
};

}  // namespace game
