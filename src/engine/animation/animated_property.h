#pragma once

#include <cstdint>

#include "base/enum.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

namespace engine {

QS_ENUM(Channel, X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Fill, Active, Sprite);

/// One number of a node or of what it draws, moved relative to its rest value: positions and the rotation are added to
/// it, scales and colours multiply it. That is what lets one clip serve many templates.
///
/// Clips and ambient motion set thousands of these in every frame, so each knows at once where its number lives and
/// writes it there, without a look-up or an indirect call.
class AnimatedProperty {
public:
    /// Moves nothing.
    AnimatedProperty() = default;
    /// What the node shows now is its rest value.
    AnimatedProperty(Node& node, Channel channel);

    /// The value that leaves a relative channel at rest.
    static float Neutral(Channel channel) { return channel <= Channel::Rotation ? 0.f : 1.f; }
    /// A stepped channel jumps from value to value.
    static bool IsStepped(Channel channel) { return channel >= Channel::Active; }

    /// False when the node draws nothing that has this channel.
    bool IsValid() const { return _place != Place::None && _owner; }
    Channel GetChannel() const { return _channel; }
    /// What a relative channel moves about.
    float RestValue() const { return _rest; }
    /// Whether the number lives in the node itself rather than in one of its components.
    bool IsOn(const Node& node) const { return _owner == &node; }
    /// Starts to fetch what Set and Rest touch, for a caller that has other work to do before it writes.
    void Prefetch() const {
        _owner.Prefetch();
        __builtin_prefetch(_target);
    }
    void Set(float value);
    /// The same, for a caller that knows that the owner lives.
    void SetOnLivingOwner(float value) {
        if (_channel == Channel::Sprite) return;
        _isAtRest = false;
        WriteRelative(value);
    }
    void SetSprite(Sprite sprite);
    void Rest();

private:
    /// Where the number is kept, and so how it is read and written.
    enum class Place : uint8_t {
        None,
        NodePosition,  ///< A part of Node::LocalPosition.
        RectPosition,  ///< A part of RectTransform::AnchoredPosition.
        NodeRotation,
        NodeScale,     ///< A part of Node::LocalScale.
        ColorField,    ///< A part of a colour that a renderer draws with as it stands.
        GraphicColor,  ///< A part of Graphic::GetColor.
        GroupAlpha,    ///< CanvasGroup::Alpha.
        ImageFill,
        NodeActive,
        RendererSprite,  ///< SpriteRenderer::sprite.
        ImageSprite,
    };

    float Read() const;
    void Write(float value) const;
    void WriteRelative(float value) const;
    Sprite ReadSprite() const;
    void WriteSprite(Sprite sprite) const;

    /// The object that `_target` points into. While it is gone, nothing is written.
    Ref<Object> _owner;
    void* _target = nullptr;
    Place _place = Place::None;
    /// Which part of a vector (0 or 1) or of a colour (0 to 3).
    uint8_t _part = 0;
    Channel _channel = Channel::X;
    bool _isAtRest = true;
    float _rest = 0;
    Sprite _restSprite;
};

}  // namespace engine
