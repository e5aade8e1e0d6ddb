/*
 * Passes an elite's calls on to its linked health bar, which Bind must have set, as no call here
 * checks it for null.
 */
#include "game/enemies/enemy_elite.h"

#include "engine/scene/binder.h"
#include "game/enemies/enemy_elite_hp_slider.h"

namespace game {

void EnemyElite::BindSlider(engine::Binder& binder) {
    binder.Link("hpSlider", _hpSlider);
}

void EnemyElite::RegisterSlider(Enemy& elite) {
    _hpSlider->Register(elite);
}

void EnemyElite::RefreshHPSlider(const Enemy& elite) {
    _hpSlider->Show(elite);
}

void EnemyElite::ShowSlider(bool isShown) {
    _hpSlider->SetActive(isShown);
}

}  // namespace game
