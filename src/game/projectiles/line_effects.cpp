/*
 * Shapes lines and decorates them: one group of components writes a line renderer's points,
 * another reads them to strew particles or stretch a node. The ring is redrawn on Awake and when
 * its radius is set, and the curve when a caller asks for it, while scrolling, strewing and
 * stretching go on frame by frame. Both readers skip a line that is not drawn and turn its points
 * into world positions first. Bind supplies the references that the drawing methods use without a
 * check, so it has to come before them.
 */
#include "game/projectiles/line_effects.h"

#include <algorithm>
#include <tuple>

#include "base/log.h"
#include "base/random.h"
#include "engine/animation/ease.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/ribbon.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"

namespace game {

QS_COMPONENT(CircleLineRenderer);
QS_COMPONENT(DecagonLine);
QS_COMPONENT(TextureScroller);
QS_COMPONENT(DynamicCurveRenderer);
QS_COMPONENT(LineRendererContinuousParticleEmitter);
QS_COMPONENT(StretchSingleParticleToLine);

namespace {

constexpr float kMinLength = 0.0001f;
constexpr float kMinEmitInterval = 0.001f;
constexpr float kMinParticleLifetime = 0.01f;
constexpr float kMinParticleSize = 0.001f;
constexpr Vec2 kCurveLift{0.f, 0.15f};

/// All curves wobble in step.
struct CurveNoise {
    // Both axes are sampled at the same phase, so the separate offsets are what keep the x and y
    // wobble from moving as one.
    float offsetX = engine::Engine::CosmeticRandom().Range(0.f, 100.f);
    float offsetY = engine::Engine::CosmeticRandom().Range(0.f, 100.f);
};

float Sample(engine::Interval range) {
    return range.At(engine::Engine::CosmeticRandom().Value());
}

/// What a particle system's own emissions draw their particles from, and the emitter sets for those that it strews.
auto EmittedFields(engine::ParticleSettings& s) {
    // The tuple holds references, so one call serves both to copy the fields out and to write them
    // back. A field added here needs its place in the tuple type of KeptEmission, in the same
    // order.
    return std::tie(s.life, s.size, s.angle, s.speed, s.radius, s.box);
}

/// Puts those back when it goes.
class KeptEmission {
public:
    explicit KeptEmission(engine::ParticleSettings& settings) : _settings(settings), _kept(EmittedFields(settings)) {}
    // Assigns through the references, so the settings are put back on every way out of the scope.
    ~KeptEmission() { EmittedFields(_settings) = _kept; }

private:
    engine::ParticleSettings& _settings;
    std::tuple<engine::Interval, engine::Interval, engine::Interval, engine::Interval, engine::Interval, Vec2> _kept;
};

// LateUpdate relies on this before it reads the last point: the size is unsigned, and on an empty
// list size - 1 would wrap to a huge index.
bool IsDrawn(const engine::LineRenderer& line) {
    return line.IsActiveAndEnabled() && line.points.size() >= 2;
}

// Local points go through the line's own node, not the caller's, as the line may hang elsewhere.
Vec2 GetLineWorldPosition(const engine::LineRenderer& line, size_t index) {
    return line.world ? line.points[index] : line.GetNode()->LocalToWorld(line.points[index]);
}

}  // namespace

void CircleLineRenderer::Bind(engine::Binder& binder) {
    _lineRenderer = binder.Require<engine::LineRenderer>();
    binder.Field("radius", _radius);
    binder.Field("segments", _segments);
}

void CircleLineRenderer::SetRadius(float newRadius) {
    _radius = newRadius;
    DrawCircle();
}

// The corners are offsets from the node, hence the local space. The loop flag draws the closing
// edge, so the first corner is not repeated: with 10 segments they lie at 0, 36 and so on up to
// 324 degrees. With no segments the line is left empty.
void CircleLineRenderer::DrawCircle() {
    _lineRenderer->world = false;
    _lineRenderer->loop = true;
    _lineRenderer->points.clear();
    for (int corner = 0; corner < _segments; ++corner) {
        _lineRenderer->points.push_back(base::DirectionOf(360.f / _segments * corner) * _radius);
    }
}

void TextureScroller::Bind(engine::Binder& binder) {
    binder.Field("scrollSpeedX", _scrollSpeedX);
    binder.Field("scrollSpeedY", _scrollSpeedY);
}

void TextureScroller::Start() {
    _ribbon = GetComponent<engine::Ribbon>();
    if (_ribbon) return;
    base::LogError("TextureScroller: 이 오브젝트에 Renderer 컴포넌트가 없습니다!");
    // Keeps Update, which uses the ribbon unchecked, from running without one.
    SetEnabled(false);
}

void TextureScroller::Update() {
    _ribbon->textureOffset += Vec2(_scrollSpeedX, _scrollSpeedY) * Time::DeltaTime();
}

void DynamicCurveRenderer::Bind(engine::Binder& binder) {
    _lineRenderer = binder.Require<engine::LineRenderer>();
    binder.Field("scrollSpeed", _scrollSpeed);
    binder.Field("segments", _segments);
    binder.Field("curveFactor", _curveFactor);
    binder.Field("xBias", _bias.x);
    binder.Field("yBias", _bias.y);
    binder.Field("noiseStrength", _noiseStrength);
    binder.Field("noiseSpeed", _noiseSpeed);
}

void DynamicCurveRenderer::Awake() {
    _lineRenderer->tile = 1.f;
    // Copied once, so a later change of _scrollSpeed would not reach the line.
    _lineRenderer->scroll = _scrollSpeed;
}

void DynamicCurveRenderer::DrawCurve(Vec2 start, Vec2 endPoint, Vec2 startDirection) {
    const CurveNoise& seeds = engine::Engine::Service<CurveNoise>();
    const float phase = static_cast<float>(Time::Now()) * _noiseSpeed;
    const Vec2 noise{engine::Noise(phase, seeds.offsetX), engine::Noise(phase, seeds.offsetY)};
    // The bias works on each axis by itself: from (0, 0) to (10, 5) with the bias (0.2, 0.8) the
    // control point starts at (2, 4). The start direction then pulls it by _curveFactor, whatever
    // that vector's length, and noise between 0 and 1 is spread to -1 to 1 before it is scaled.
    const Vec2 control = start + (endPoint - start) * glm::clamp(_bias, 0.f, 1.f) +
                         base::Normalized(startDirection) * _curveFactor + (noise * 2.f - 1.f) * _noiseStrength;

    _lineRenderer->points.clear();
    // Runs up to and including _segments, so that t reaches 1 and the curve ends at its end point:
    // 20 segments make 21 points.
    for (int index = 0; index <= _segments; ++index) {
        const float t = static_cast<float>(index) / _segments;
        _lineRenderer->points.push_back(
            CalculateQuadraticBezierPoint(t, start + kCurveLift, control, endPoint + kCurveLift));
    }
}

void DynamicCurveRenderer::DrawLine(Vec2 start, Vec2 endPoint) {
    _lineRenderer->points = {start, endPoint};
}

// The three weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25. The curve touches p0 and
// p2 and is merely drawn toward p1.
Vec2 DynamicCurveRenderer::CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
    const float rest = 1.f - t;
    return p0 * (rest * rest) + p1 * (2.f * rest * t) + p2 * (t * t);
}

void LineRendererContinuousParticleEmitter::Bind(engine::Binder& binder) {
    _targetParticleSystem = binder.Require<engine::ParticleSystem>();
    binder.Link("lineRenderer", _lineRenderer);
    binder.Field("emitInterval", _emitInterval);
    binder.Field("particlesPerUnit", _particlesPerUnit);
    binder.Field("minDistanceBetweenParticles", _minDistanceBetweenParticles);
    binder.Field("particleLifetime", _particleLifetime);
    binder.Field("particleSize", _particleSize);
    binder.Field("alignToLineDirection", _alignToLineDirection);
    binder.Field("clearParticlesOnDisable", _clearParticlesOnDisable);
}

void LineRendererContinuousParticleEmitter::InitializeEmitter() {
    // Time left from before the node was disabled is dropped, so the first strewing comes a full
    // interval after enabling.
    _emitTimer = 0.f;
    DrawNextInterval();
}

void LineRendererContinuousParticleEmitter::DrawNextInterval() {
    // The lower bound also lets the loop in Update end: an interval of zero would never use up the
    // timer.
    _currentEmitInterval = std::max(kMinEmitInterval, Sample(_emitInterval));
}

void LineRendererContinuousParticleEmitter::Update() {
    if (!IsDrawn(*_lineRenderer)) return;
    _emitTimer += Time::DeltaTime();
    // A long frame catches up: with an interval of 0.1 and 0.25 on the timer it strews twice and
    // carries 0.05 over.
    while (_emitTimer >= _currentEmitInterval) {
        _emitTimer -= _currentEmitInterval;
        EmitAlongLineOnce();
        DrawNextInterval();
    }
}

void LineRendererContinuousParticleEmitter::OnDisable() {
    if (_clearParticlesOnDisable) _targetParticleSystem->Clear();
}

void LineRendererContinuousParticleEmitter::EmitAlongLineOnce() {
    const float density = Sample(_particlesPerUnit);
    const float minDistance = std::max(kMinLength, Sample(_minDistanceBetweenParticles));
    if (density <= 0) return;

    // The particles strewn here lie still where they are put, each with a life, a size and a turn drawn by this
    // emitter; what the system emits on its own keeps its settings.
    engine::ParticleSettings& settings = _targetParticleSystem->settings;
    // Must be taken before the settings below are overwritten, or the system would get the changed
    // values back.
    const KeptEmission own(settings);
    settings.speed = settings.radius = {0.f};
    settings.box = {};
    for (size_t segment = 0; segment + 1 < _lineRenderer->points.size(); ++segment) {
        const Vec2 from = GetLineWorldPosition(*_lineRenderer, segment);
        const Vec2 to = GetLineWorldPosition(*_lineRenderer, segment + 1);
        const float length = base::Distance(from, to);
        if (length <= kMinLength) continue;

        // At 10 particles per unit, a segment 2 long gets 20 steps of 0.1. If the minimum distance
        // is 0.25, that is too dense, and the next line cuts it to 8 steps.
        int steps = std::max(1, base::RoundToInt(length * density));
        // A segment shorter than the minimum distance rounds down to 0 steps; the bound of 1 keeps
        // the division by steps below valid.
        if (minDistance > length / steps) steps = std::max(1, base::FloorToInt(length / minDistance));
        if (_alignToLineDirection) settings.angle = {base::AngleOf(to - from)};
        // A corner belongs to the segment that ends in it.
        for (int step = segment == 0 ? 0 : 1; step <= steps; ++step) {
            settings.life = {std::max(kMinParticleLifetime, Sample(_particleLifetime))};
            settings.size = {std::max(kMinParticleSize, Sample(_particleSize))};
            _targetParticleSystem->EmitAt(base::Lerp(from, to, static_cast<float>(step) / steps));
        }
    }
}

void StretchSingleParticleToLine::Bind(engine::Binder& binder) {
    binder.Link("lineRenderer", _lineRenderer);
    binder.Field("beamWidth", _beamWidth);
    binder.Field("useLineRendererWidth", _useLineRendererWidth);
    binder.Field("widthMultiplier", _widthMultiplier);
}

void StretchSingleParticleToLine::LateUpdate() {
    if (!IsDrawn(*_lineRenderer)) return;
    // Only the two ends count, so a bent line is spanned by the straight stretch between them.
    const Vec2 from = GetLineWorldPosition(*_lineRenderer, 0);
    const Vec2 to = GetLineWorldPosition(*_lineRenderer, _lineRenderer->points.size() - 1);
    const float length = base::Distance(from, to);
    if (length <= kMinLength) return;

    // The node sits in the middle because scaling spreads it both ways: from (0, 0) to (4, 0) it
    // lies at (2, 0), 4 long.
    SetPosition((from + to) * 0.5f);
    SetRotation(base::AngleOf(to - from));
    GetNode()->SetLocalScale({length, (_useLineRendererWidth ? _lineRenderer->width : _beamWidth) * _widthMultiplier});
}

}  // namespace game
