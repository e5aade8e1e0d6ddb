// TODO: the battle's HUD. Only what the battle asks of it is here.
#pragma once

#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace game {

class MonsterTooltip;
class UIInGameBottom;
class UIInGameTop;

class InGameUIManager final : public framework::SingletonBehaviour<InGameUIManager> {
public:
    void Init() {}
    void Show() {}
    void Hide() {}
    void ShowWithEnterAnimation() {}
    void ShowEnemyBuffInfo() {}
    void HideEnemyBuffInfo() {}
    Ref<game::UIInGameTop> UIInGameTop() const { return {}; }
    Ref<game::UIInGameBottom> UIInGameBottom() const { return {}; }
    Ref<game::MonsterTooltip> MonsterTooltip() const { return {}; }
};

}  // namespace game
