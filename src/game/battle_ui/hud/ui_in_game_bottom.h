// TODO: the HUD's bottom bar.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class HPSliderView;

class UIInGameBottom final : public engine::Component {
public:
    Ref<game::HPSliderView> HPSliderView() const { return {}; }
};

}  // namespace game
