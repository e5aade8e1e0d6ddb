// One dot of the row under the shop's packages that shows which page is up.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class PackageIndicatorDot final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void SetOn(bool isOn);

private:
    Ref<Node> _onObject;
    Ref<Node> _offObject;
};

}  // namespace game
