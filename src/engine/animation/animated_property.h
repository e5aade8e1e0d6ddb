#pragma once

#include "base/enum.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

namespace engine {

QS_ENUM(Channel, X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Active, Sprite);

/// One number of a node or of what it draws, moved relative to its rest value: positions and the rotation are added to
/// it, scales and colours multiply it. That is what lets one clip serve many templates.
class AnimatedProperty {
public:
    AnimatedProperty(Node& node, Channel channel);

    /// The value that leaves a channel at rest.
    static float Neutral(Channel channel);
    /// A stepped channel jumps from value to value, and is not relative.
    static bool IsStepped(Channel channel) { return channel >= Channel::Active; }

    /// False when the node draws nothing that has this channel.
    bool IsValid() const { return _channel < Channel::Red || _channel == Channel::Active || _field || _sprite; }
    void Set(float value);
    void SetSprite(Sprite sprite);
    void Rest();

private:
    float Read() const;
    void Write(float value);

    Ref<Node> _node;
    Channel _channel;
    Ref<Component> _drawer;  ///< Holds the field or the sprite.
    float* _field = nullptr;
    Sprite* _sprite = nullptr;
    bool _followsLayout = false;
    bool _isAtRest = true;
    float _rest = 0;
    float _written = 0;
    Sprite _restSprite;
};

}  // namespace engine
