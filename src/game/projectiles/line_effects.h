// Components that shape a <Line>, scroll it, or lay particles along it.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Ribbon;
}  // namespace engine

namespace game {

/// Closes its node's line into a ring.
class CircleLineRenderer : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override { DrawCircle(); }
    void SetRadius(float newRadius);

protected:
    int _segments = 100;

private:
    void DrawCircle();

    Ref<engine::LineRenderer> _lineRenderer;
    float _radius = 1.f;
};

class DecagonLine final : public CircleLineRenderer {
public:
    DecagonLine() { _segments = 10; }
};

/// Moves the picture of its node's line or trail, along the band (x) and across it (y).
class TextureScroller final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;
    void Update() override;

private:
    Ref<engine::Ribbon> _ribbon;
    float _scrollSpeedX = 0.5f;
    float _scrollSpeedY = 0.f;
};

/// Bends its node's line into a curve that wobbles.
class DynamicCurveRenderer final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;

    void DrawCurve(Vec2 start, Vec2 endPoint, Vec2 startDirection);
    void DrawLine(Vec2 start, Vec2 endPoint);
    static Vec2 CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);

private:
    Ref<engine::LineRenderer> _lineRenderer;
    float _scrollSpeed = 6.f;
    int _segments = 20;
    /// How far the start direction pulls the curve.
    float _curveFactor = 2.f;
    /// Where the control point lies between the ends, on each axis.
    Vec2 _bias{0.2f, 0.8f};
    float _noiseStrength = 0.5f;
    float _noiseSpeed = 1.f;
};

/// Again and again strews its node's particles along a line, where they lie still, each with a life and a size of its
/// own.
class LineRendererContinuousParticleEmitter final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override { InitializeEmitter(); }
    void Update() override;
    void OnDisable() override;
    void EmitAlongLineOnce();

private:
    void InitializeEmitter();
    void DrawNextInterval();

    Ref<engine::LineRenderer> _lineRenderer;
    Ref<engine::ParticleSystem> _targetParticleSystem;
    engine::Interval _emitInterval{0.1f};
    engine::Interval _particlesPerUnit{10.f};
    engine::Interval _minDistanceBetweenParticles{0.05f};
    engine::Interval _particleLifetime{0.5f};
    engine::Interval _particleSize{0.15f};
    bool _alignToLineDirection = true;
    bool _clearParticlesOnDisable = true;
    float _emitTimer = 0.f;
    float _currentEmitInterval = 0.1f;
};

/// Stretches its node, with the particles on it, from one end of a line to the other. They are drawn one unit long.
class StretchSingleParticleToLine final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void LateUpdate() override;

private:
    Ref<engine::LineRenderer> _lineRenderer;
    float _beamWidth = 0.5f;
    bool _useLineRendererWidth = false;
    float _widthMultiplier = 1.f;
};

}  // namespace game
