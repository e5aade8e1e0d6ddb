/*
 * Builds tweens for jumps and for a bounce in scale. Jump and JumpLocal share Hop, which takes the
 * coordinate space and the easing from a JumpStyle. Hop chains a rise and a fall in y for each hop
 * and lays one movement in x alongside them.
 */
#include "framework/helpers/tween_extensions.h"

namespace framework::TweenExtensions {
namespace {

using base::Vec2;
using engine::Ease;
using engine::Node;
using engine::Ref;
using engine::Tween;

struct JumpStyle {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
    Ease rise;
    Ease fall;
};

constexpr JumpStyle kWorldJump{&Node::Position, &Node::SetPosition, Ease::OutCubic, Ease::InCubic};
constexpr JumpStyle kLocalJump{&Node::LocalPosition, &Node::SetLocalPosition, Ease::OutQuad, Ease::InQuad};

Tween MoveOnAxis(Ref<Node> target, const JumpStyle& style, float Vec2::* axis, float from, float to, float duration) {
    return Tween::Value(target, from, to, duration, [target, style, axis](float value) {
        // The position is read anew at each step and one axis replaced, so the x and y tweens can
        // run together without undoing each other.
        Vec2 position = std::invoke(style.get, *target);
        position.*axis = value;
        std::invoke(style.set, *target, position);
    });
}

Tween Hop(Ref<Node> target, const JumpStyle& style, Vec2 end, float jumpPower, int numJumps, float duration) {
    const Vec2 start = std::invoke(style.get, *target);
    const Tween jump = Tween::Sequence(target);
    for (int hop = 0; hop < numJumps; ++hop) {
        // With numJumps at 0 the loop is skipped, and these divisions with it; only the movement
        // in x is left.
        const float step = (end.y - start.y) / numJumps;
        const float half = duration / (2 * numJumps);
        const float from = start.y + step * hop;
        const float to = start.y + step * (hop + 1);
        // From y 0 to 4 in two hops with jumpPower 2, the first goes 0, 4, 2 and the second 2, 5,
        // 4.
        const float apex = std::max(from, to) + jumpPower / (hop + 1);
        jump.Chain(MoveOnAxis(target, style, &Vec2::y, from, apex, half).WithEase(style.rise));
        jump.Chain(MoveOnAxis(target, style, &Vec2::y, apex, to, half).WithEase(style.fall));
    }
    if (!base::Approximately(start.x, end.x)) {
        // Inserted at 0 and not chained, so it runs beside the hops, whose halves add up to the
        // same duration.
        jump.Insert(0, MoveOnAxis(target, style, &Vec2::x, start.x, end.x, duration).WithEase(Ease::Linear));
    }
    return jump;
}

}  // namespace

int Stop(Ref<engine::Object> onTarget) {
    return Tween::StopAll(onTarget);
}

Tween TweenBounceObject(Ref<Node> tr, float value, float duration) {
    return Tween::Sequence(tr)
        .Unscaled()
        .Chain(Tween::Scale(tr, value, duration))
        .Chain(Tween::Scale(tr, 1.f, duration));
}

Tween Jump(Ref<Node> target, Vec2 endValue, float jumpPower, int numJumps, float duration, bool useUnscaledTime) {
    return Hop(target, kWorldJump, endValue, jumpPower, numJumps, duration).Unscaled(useUnscaledTime);
}

Tween JumpLocal(Ref<Node> target, Vec2 endValue, float jumpPower, int numJumps, float duration, bool useUnscaledTime) {
    return Hop(target, kLocalJump, endValue, jumpPower, numJumps, duration).Unscaled(useUnscaledTime);
}

}  // namespace framework::TweenExtensions
