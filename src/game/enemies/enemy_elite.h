#pragma once

#include "game/enemies/enemy.h"

namespace game {

class EnemyElite_Hp_Slider;

/// What every elite has beyond its kind: a health bar of its own.
class EnemyElite {
protected:
    ~EnemyElite() = default;

    void BindSlider(engine::Binder& binder);
    void RefreshHPSlider(const Enemy& elite);
    void RegisterSlider(Enemy& elite);
    void ShowSlider(bool isShown);

    Ref<EnemyElite_Hp_Slider> _hpSlider;
};

/// The elite form of a kind of enemy. It behaves as the kind does; its row and template make it the stronger one.
template <std::derived_from<Enemy> Kind>
class Elite : public Kind, public EnemyElite {
public:
    using Kind::Kind;

    bool IsElite() const override { return true; }

    void Bind(engine::Binder& binder) override {
        Kind::Bind(binder);
        BindSlider(binder);
    }

    void SetData(const TEnemy& spec) override {
        Kind::SetData(spec);
        RegisterSlider(*this);
    }

    double Heal(double amount) override {
        const double restored = Kind::Heal(amount);
        if (restored > 0) RefreshHPSlider(*this);
        return restored;
    }

protected:
    bool UseScaleDepth() const override { return false; }
    void OnMaxHealthChanged() override { RefreshHPSlider(*this); }
    void ShowHealthBar(bool isShown) override { ShowSlider(isShown); }
};

}  // namespace game

/// Lets templates name a kind, and its elite twin by the same name after "Elite". Needs the binder's header.
#define QS_ENEMY_TWINS(Kind) \
    QS_COMPONENT(Kind);      \
    QS_COMPONENT_AS(::game::Elite<Kind>, "Elite" #Kind)
