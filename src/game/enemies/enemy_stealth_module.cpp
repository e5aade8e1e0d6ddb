/*
 * Combines an enemy's own stealth, a count of buff grants and a lasting reveal, and passes the
 * result to the tint whenever one changes.
 */
#include "game/enemies/enemy_stealth_module.h"

#include <utility>

#include "game/enemies/enemy_tint.h"

namespace game {

void EnemyStealthModule::ResetStealth() {
    _permanentStealth = _revealed = false;
    _buffStealthCount = 0;
    Show();
}

void EnemyStealthModule::ActivateStealth() {
    _permanentStealth = true;
    Show();
}

void EnemyStealthModule::BreakStealth() {
    if (std::exchange(_permanentStealth, false)) Show();
}

void EnemyStealthModule::AddBuffStealth() {
    ++_buffStealthCount;
    Show();
}

void EnemyStealthModule::RemoveBuffStealth() {
    // Stops at zero, so a surplus removal cannot swallow the next grant.
    if (_buffStealthCount > 0) --_buffStealthCount;
    Show();
}

void EnemyStealthModule::Reveal() {
    _revealed = true;
    Show();
}

void EnemyStealthModule::Show() {
    _tint.ShowStealth(IsStealthed());
}

}  // namespace game
