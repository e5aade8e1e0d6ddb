// TODO: the note that introduces a new enemy.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class MonsterTooltip final : public engine::Component {
public:
    void Enqueue(int) {}
};

}  // namespace game
