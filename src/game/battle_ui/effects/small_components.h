// Small pieces of behaviour that effect and interface templates carry.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

/// Mirrors the listed objects. If the first one is the hero's spent shells, they also learn where the ground is.
class FlipObject final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;

    void SetXFlipObject(bool isFacingRight) { FlipAxis(0, isFacingRight); }
    void SetYFlipObject(bool isFacingRight) { FlipAxis(1, isFacingRight); }
    void SetFlipObject(bool isFacingRight);

private:
    void FlipAxis(int axis, bool isFacingRight);

    std::vector<Ref<Node>> _flipAbleObj;
};

/// The frame of a card's icon on its way to the tower bar: plain, or special for a breakthrough.
class FXAbilityFlyFrame final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnDisable() override { SetSpecial(false); }

    void SetSpecial(bool isSpecial);

private:
    std::vector<Ref<Node>> _normalObjs;
    std::vector<Ref<Node>> _specialObjs;
};

/// Sends a fade round a ring, by turning the sprite or image that shows it once in `duration` seconds.
class ShaderRotationController final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;
    void Update() override;

private:
    float duration = 5;
    float currentRotation = 0;
};

/// A button's two looks, which change places at every click.
class ButtonOnOffToggle final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void Init() { Show(false); }
    void OnClick() { Show(!_isOn); }

private:
    void Show(bool isOn);

    Ref<Node> on;
    Ref<Node> off;
    bool _isOn = false;
};

/// Holds its object at one angle in the world, however its parent turns.
class WorldRotationLocker final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void LateUpdate() override;

private:
    float _zRotation = 0;
};

}  // namespace game
