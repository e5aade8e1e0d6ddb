#include "engine/animation/animated_property.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/ribbon.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

struct Drawer {
    Ref<Component> component;
    base::Color* color = nullptr;
    Sprite* sprite = nullptr;
};

Drawer FindDrawer(const Node& node) {
    if (const auto sprite = node.GetComponent<SpriteRenderer>()) return {sprite, &sprite->color, &sprite->sprite};
    if (const auto ribbon = node.GetComponent<Ribbon>()) return {ribbon, &ribbon->color, &ribbon->sprite};
    if (const auto particles = node.GetComponent<ParticleSystem>()) return {particles, &particles->color};
    return {};
}

float* FieldOf(base::Color& color, Channel channel) {
    switch (channel) {
        case Channel::Red: return &color.r;
        case Channel::Green: return &color.g;
        case Channel::Blue: return &color.b;
        case Channel::Alpha: return &color.a;
        default: return nullptr;
    }
}

bool IsAdded(Channel channel) {
    return channel <= Channel::Rotation;
}

}  // namespace

AnimatedProperty::AnimatedProperty(Node& node, Channel channel) : _node(&node), _channel(channel) {
    const Drawer drawer = FindDrawer(node);
    _drawer = drawer.component;
    if (drawer.color) _field = FieldOf(*drawer.color, channel);
    if (channel == Channel::Sprite) _sprite = drawer.sprite;
    if (IsValid()) _rest = _written = Read();
}

float AnimatedProperty::Neutral(Channel channel) {
    return IsAdded(channel) ? 0 : 1;
}

void AnimatedProperty::Set(float value) {
    if (!_node) return;
    if (_followsLayout && Read() != _written) _rest = Read();
    _isAtRest = false;
    Write(IsStepped(_channel) ? value : IsAdded(_channel) ? _rest + value : _rest * value);
}

void AnimatedProperty::SetSprite(Sprite sprite) {
    if (!_drawer) return;
    if (std::exchange(_isAtRest, false)) _restSprite = *_sprite;
    *_sprite = sprite;
}

void AnimatedProperty::Rest() {
    if (_isAtRest) return;
    if (_sprite) {
        SetSprite(_restSprite);
    } else {
        Set(IsStepped(_channel) ? _rest : Neutral(_channel));
    }
    _isAtRest = true;
}

float AnimatedProperty::Read() const {
    switch (_channel) {
        case Channel::X: return _node->LocalPosition().x;
        case Channel::Y: return _node->LocalPosition().y;
        case Channel::Rotation: return _node->LocalRotation();
        case Channel::ScaleX: return _node->LocalScale().x;
        case Channel::ScaleY: return _node->LocalScale().y;
        case Channel::Active: return _node->IsActiveSelf() ? 1 : 0;
        default: return _drawer && _field ? *_field : 0;
    }
}

void AnimatedProperty::Write(float value) {
    _written = value;
    switch (_channel) {
        case Channel::X: return _node->SetLocalPosition({value, _node->LocalPosition().y});
        case Channel::Y: return _node->SetLocalPosition({_node->LocalPosition().x, value});
        case Channel::Rotation: return _node->SetLocalRotation(value);
        case Channel::ScaleX: return _node->SetLocalScale({value, _node->LocalScale().y});
        case Channel::ScaleY: return _node->SetLocalScale({_node->LocalScale().x, value});
        case Channel::Active: return _node->SetActive(value != 0);
        default:
            if (_drawer && _field) *_field = value;
    }
}

}  // namespace engine
