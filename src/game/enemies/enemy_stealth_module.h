#pragma once

namespace game {

class EnemyTint;

/// Whether an enemy is hidden from units and shots that cannot see stealth. Its kind's own stealth and the counted
/// grants of buffs add up. Once revealed, it stays visible for the rest of its life.
class EnemyStealthModule {
public:
    explicit EnemyStealthModule(EnemyTint& tint) : _tint(tint) {}

    bool IsStealthed() const { return !_revealed && (_permanentStealth || _buffStealthCount > 0); }

    void ResetStealth();
    void ActivateStealth();
    void BreakStealth();
    void AddBuffStealth();
    void RemoveBuffStealth();
    void Reveal();

private:
    void Show();

    EnemyTint& _tint;
    bool _permanentStealth = false;
    int _buffStealthCount = 0;
    bool _revealed = false;
};

}  // namespace game
