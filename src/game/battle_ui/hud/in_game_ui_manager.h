// The interface over a running battle, from the template "BattleHud". It is more than a view: its gauge releases the
// level-up cards, its clock times the dome's skills, and its health bar holds the dome's shields.
#pragma once

#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace game {

class EnemyBuffInfo;
class MonsterTooltip;
class UIInGameBottom;
class UIInGameTop;

class InGameUIManager final : public framework::SingletonBehaviour<InGameUIManager> {
public:
    static constexpr bool NoneSingletonPrefab = true;

    void Bind(engine::Binder& binder) override;

    /// At the start of every battle, once its units stand.
    void Init();
    void Show() { _canvas->SetActive(true); }
    void Hide() { _canvas->SetActive(false); }
    void ShowWithEnterAnimation();
    void ShowEnemyBuffInfo();
    void HideEnemyBuffInfo();

    Ref<game::UIInGameTop> UIInGameTop() const { return _uiInGameTop; }
    Ref<game::UIInGameBottom> UIInGameBottom() const { return _uiInGameBottom; }
    Ref<game::MonsterTooltip> MonsterTooltip() const { return _monsterTooltip; }

private:
    void OnFireAwake() override { Hide(); }

    Ref<game::UIInGameTop> _uiInGameTop;
    Ref<game::UIInGameBottom> _uiInGameBottom;
    Ref<game::MonsterTooltip> _monsterTooltip;
    Ref<EnemyBuffInfo> _enemyBuffInfo;
    Ref<Node> _canvas;
};

}  // namespace game
