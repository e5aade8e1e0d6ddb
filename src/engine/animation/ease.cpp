/*
 * Maps progress to eased progress, and coordinates to smooth noise. Evaluate settles both ends
 * itself and leaves the shapes between to GLM. Noise computes a point from scratch, while
 * NoiseLine keeps the parts that depend on y from its construction and the corner gradients from
 * its last call, so its calls change it and threads must not share one unguarded.
 */
#include "engine/animation/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/noise.hpp>
#include <glm/gtx/easing.hpp>

#include "base/math.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN also gives 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InQuart: return glm::quarticEaseIn(t);
        case Ease::OutQuart: return glm::quarticEaseOut(t);
        case Ease::InOutQuart: return glm::quarticEaseInOut(t);
        case Ease::InExpo: return glm::exponentialEaseIn(t);
        case Ease::OutExpo: return glm::exponentialEaseOut(t);
        case Ease::InOutExpo: return glm::exponentialEaseInOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::InOutBack: return glm::backEaseInOut(t);
        case Ease::InElastic: return glm::elasticEaseIn(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::InOutElastic: return glm::elasticEaseInOut(t);
        case Ease::InBounce: return glm::bounceEaseIn(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
        case Ease::InOutBounce:
            // Two half-size bounces that meet at 0.5: t = 0.25 takes half of the ease in at 0.5,
            // and t = 0.75 takes the ease out at 0.5, halved and raised by 0.5.
            return t < 0.5f ? glm::bounceEaseIn(2 * t) / 2 : (1 + glm::bounceEaseOut(2 * t - 1)) / 2;
    }
    return t;
}

float Noise(float x, float y) {
    // Perlin noise lies around 0 and is 0 at whole coordinates, where this gives 0.5. The clamp
    // holds any overshoot within the promised range.
    return base::Clamp01(0.5f + 0.5f * glm::perlin(base::Vec2(x, y)));
}

// The steps are those of glm::perlin for two dimensions, in the same order and precision, so that the result is the
// same to the bit; only the corners are kept from one call to the next.
NoiseLine::NoiseLine(float y) : _y(y), _partY(glm::fract(y)), _fadeY(glm::detail::fade(glm::vec2(0, _partY)).y) {}

float NoiseLine::At(float x) {
    using glm::vec2;
    using glm::vec4;
    const vec4 place(x, _y, x, _y);
    const float cell = glm::floor(x);
    // The cell starts as NaN, which equals nothing, so the first call fills the corners. A jump of
    // any length, forwards or back, does so too.
    if (!(cell == _cell)) {
        _cell = cell;
        // The lower corner lies in x and y, the upper in z and w: x = 2.3 and y = 5.7 give (2, 5,
        // 3, 6).
        const vec4 whole = glm::mod(glm::floor(place) + vec4(0, 0, 1, 1), vec4(289));
        const vec4 ix(whole.x, whole.z, whole.x, whole.z);
        const vec4 iy(whole.y, whole.y, whole.w, whole.w);
        const vec4 i = glm::detail::permute(glm::detail::permute(ix) + iy);
        vec4 gx = 2.f * glm::fract(i / 41.f) - 1.f;
        const vec4 gy = glm::abs(gx) - 0.5f;
        gx = gx - glm::floor(gx + 0.5f);
        vec2 g00(gx.x, gy.x);
        vec2 g10(gx.y, gy.y);
        vec2 g01(gx.z, gy.z);
        vec2 g11(gx.w, gy.w);
        const vec4 norm = glm::detail::taylorInvSqrt(
            vec4(glm::dot(g00, g00), glm::dot(g01, g01), glm::dot(g10, g10), glm::dot(g11, g11)));
        // `norm` holds the upper left corner before the lower right, so z belongs to `g10` and y
        // to `g01`.
        _corners = {g00 * norm.x, g10 * norm.z, g01 * norm.y, g11 * norm.w};
    }
    // What glm::fract(place) - (0, 0, 1, 1) gives, with the floor of x found once and the parts of y kept.
    const float partX = x - cell;
    // Offsets from the lower and upper corners: x = 2.3 gives 0.3 and -0.7.
    const vec4 part(partX, _partY, partX - 1.f, _partY - 1.f);
    const float n00 = glm::dot(_corners[0], vec2(part.x, part.y));
    const float n10 = glm::dot(_corners[1], vec2(part.z, part.y));
    const float n01 = glm::dot(_corners[2], vec2(part.x, part.w));
    const float n11 = glm::dot(_corners[3], vec2(part.z, part.w));
    const float fadeX = glm::detail::fade(vec2(part.x, 0)).x;
    // Blends the lower and upper edges along x in one step; the last line blends those two by the
    // kept fade of y.
    const vec2 alongX = glm::mix(vec2(n00, n01), vec2(n10, n11), fadeX);
    return base::Clamp01(0.5f + 0.5f * (2.3f * glm::mix(alongX.x, alongX.y, _fadeY)));
}

}  // namespace engine
