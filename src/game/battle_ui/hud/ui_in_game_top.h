// TODO: the HUD's top bar.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class EnemyBoss;

class UIInGameTop final : public engine::Component {
public:
    float GameTime() const { return 0; }
    void ShowBossHP(Ref<EnemyBoss>) {}
    void HideBossHP(Ref<EnemyBoss>) {}
    void RefreshBossMaxHealth() {}
};

}  // namespace game
