#include "game/enemies/enemy_tint.h"

#include "engine/async/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace game {
namespace {

constexpr Color HitTintColor{1.f, 0.2f, 0.2f, 1.f};
constexpr float HitTintHold = 0.04f;
constexpr float HitTintFade = 0.15f;
constexpr float DEPTH_TINT_MIN_BRIGHTNESS = 180.f / 255.f;
/// A red tint alone would not show on a red enemy, so the hold is also lit.
constexpr Color kHitFlash{1.f, 0.92f, 0.85f, 0.7f};

}  // namespace

void EnemyTint::AssignRenderers(const Node& root, bool isSkeletal) {
    _isSkeletal = isSkeletal;
    _paintedStrength.reset();
    for (const auto& renderer : root.GetComponentsInChildren<engine::SpriteRenderer>(engine::Search::IncludeInactive)) {
        if (renderer->additive) continue;
        const Part part{renderer, renderer->color};
        if (_partCount < kInlineParts && _allParts.empty()) {
            _firstParts[_partCount] = part;
        } else {
            if (_allParts.empty()) _allParts.assign(_firstParts.begin(), _firstParts.begin() + _partCount);
            _allParts.push_back(part);
        }
        ++_partCount;
    }
    _parts = _allParts.empty() ? _firstParts.data() : _allParts.data();
}

void EnemyTint::ApplyDepthTint(float scaleRatio01) {
    _brightness = base::Lerp(DEPTH_TINT_MIN_BRIGHTNESS, 1.f, scaleRatio01);
    Paint(0);
}

void EnemyTint::PlayHitTint(engine::Component& host) {
    _sinceHit = 0;
    if (!_hitTint.IsRunning()) {
        _hitTint = host.StartStep([](void* tint) { return static_cast<EnemyTint*>(tint)->StepHitTint(); }, this);
    }
}

void EnemyTint::StopHitTint() {
    _hitTint.Stop();
    Paint(0);
}

// Thousands of enemies may be fading at once, so a frame of the tint is a plain call rather than a coroutine's resume.
bool EnemyTint::StepHitTint() {
    if (_sinceHit < HitTintHold + HitTintFade) {
        PaintIfChanged(1.f - base::Clamp01((_sinceHit - HitTintHold) / HitTintFade));
        _sinceHit += Time::DeltaTime();
        return true;
    }
    PaintIfChanged(0);
    return false;
}

void EnemyTint::PaintIfChanged(float hitStrength) {
    if (_paintedStrength != hitStrength) Paint(hitStrength);
}

void EnemyTint::Paint(float hitStrength) {
    _paintedStrength = hitStrength;
    for (const auto& [renderer, baseColor] : Parts()) {
        // Checked once: this runs for every part of every enemy that was hit lately, in every frame.
        engine::SpriteRenderer& part = *renderer;
        // The alpha is the animations' to set.
        part.color = base::Lerp(baseColor * _brightness, HitTintColor, hitStrength).WithAlpha(part.color.a);
        part.flash = hitStrength < 1 ? Color::Clear() : kHitFlash;
    }
}

void EnemyTint::ShowStealth(bool isStealthed) {
    for (const Part& part : Parts()) (_isSkeletal ? part.renderer->hologram : part.renderer->outline) = isStealthed;
}

}  // namespace game
