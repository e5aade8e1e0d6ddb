#pragma once

#include <functional>

#include "base/enum.h"
#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

namespace engine {

QS_ENUM(Channel, X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Fill, Active, Sprite);

/// One number of a node or of what it draws, moved relative to its rest value: positions and the rotation are added to
/// it, scales and colours multiply it. That is what lets one clip serve many templates.
class AnimatedProperty {
public:
    /// How a value of some object is reached.
    template <class T>
    struct Access {
        Ref<Object> owner;
        std::function<T()> read;
        std::function<void(T)> write;
    };

    /// What the node shows now is its rest value.
    AnimatedProperty(Node& node, Channel channel);

    /// The value that leaves a relative channel at rest.
    static float Neutral(Channel channel);
    /// A stepped channel jumps from value to value.
    static bool IsStepped(Channel channel) { return channel >= Channel::Active; }

    /// False when the node draws nothing that has this channel.
    bool IsValid() const { return _number.owner || _sprite.owner; }
    void Set(float value);
    void SetSprite(Sprite sprite);
    void Rest();

private:
    Channel _channel;
    Access<float> _number;
    Access<Sprite> _sprite;
    bool _isAtRest = true;
    float _rest = 0;
    Sprite _restSprite;
};

}  // namespace engine
