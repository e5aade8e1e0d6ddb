/*
 * Lets an animation drive one channel of a node without knowing which component holds it. The
 * constructor picks the target once and keeps its owner, an untyped pointer, the place that tells
 * its type and the resting number. Read and Write switch on that place, while sprites take a path
 * of their own. Set and SetSprite apply values over the rest, and Rest puts it back. All three
 * first ask whether the owner still lives, since the pointer alone could not tell.
 */
#include "engine/animation/animated_property.h"

#include <type_traits>

#include "engine/animation/particle_system.h"
#include "engine/animation/ribbon.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using base::Color;
using base::Vec2;

// Gives a reference into the caller's colour, so writing through it changes that colour. A part
// above 2 means alpha.
float& PartOf(Color& color, uint8_t part) {
    switch (part) {
        case 0: return color.r;
        case 1: return color.g;
        case 2: return color.b;
        default: return color.a;
    }
}

// Leans on the order of Channel: whatever stands up to Rotation is an offset to its rest, and what
// follows is a factor unless it is stepped.
bool IsAdded(Channel channel) {
    return channel <= Channel::Rotation;
}

/// Changes one part of a value that the target keeps whole, through its getter and setter.
template <class Target, class Value>
void WritePart(Target& target, Value (Target::*get)() const, void (Target::*set)(Value), uint8_t part, float value) {
    // Read afresh at each write, so that two properties on the x and y of one node do not undo
    // each other's part.
    Value whole = (target.*get)();
    if constexpr (std::is_same_v<Value, Color>) {
        PartOf(whole, part) = value;
    } else {
        whole[part] = value;
    }
    (target.*set)(whole);
}

}  // namespace

AnimatedProperty::AnimatedProperty(Node& node, Channel channel) : _channel(channel) {
    // The target loses its type here and Write casts it back by place alone, so the pointer passed
    // must be of exactly the type that the place stands for.
    const auto aim = [this](Ref<Object> owner, void* target, Place place, uint8_t part = 0) {
        _owner = owner;
        _target = target;
        _place = place;
        _part = part;
    };
    // The colour of the node's own sprite, interface graphic, line or particles, in that order.
    const auto aimAtColor = [&](uint8_t part) {
        if (const auto sprite = node.GetComponent<SpriteRenderer>())
            return aim(sprite, &sprite->color, Place::ColorField, part);
        if (const auto graphic = node.GetComponent<Graphic>())
            return aim(graphic, graphic.Get(), Place::GraphicColor, part);
        if (const auto ribbon = node.GetComponent<Ribbon>())
            return aim(ribbon, &ribbon->color, Place::ColorField, part);
        // With none of the four present nothing is aimed at, and the property stays without a
        // target.
        if (const auto particles = node.GetComponent<ParticleSystem>()) {
            aim(particles, &particles->color, Place::ColorField, part);
        }
    };
    // An interface element moves about the place that the layout gives it.
    const auto aimAtPosition = [&](uint8_t part) {
        if (const auto rect = node.GetComponent<RectTransform>())
            return aim(rect, rect.Get(), Place::RectPosition, part);
        aim(&node, &node, Place::NodePosition, part);
    };
    switch (channel) {
        case Channel::X: aimAtPosition(0); break;
        case Channel::Y: aimAtPosition(1); break;
        case Channel::Rotation: aim(&node, &node, Place::NodeRotation); break;
        case Channel::ScaleX: aim(&node, &node, Place::NodeScale, 0); break;
        case Channel::ScaleY: aim(&node, &node, Place::NodeScale, 1); break;
        case Channel::Red: aimAtColor(0); break;
        case Channel::Green: aimAtColor(1); break;
        case Channel::Blue: aimAtColor(2); break;
        case Channel::Alpha:
            // A group on the node takes the alpha before any colour does, though red, green and
            // blue still go to the node's own graphic.
            if (const auto group = node.GetComponent<CanvasGroup>()) {
                aim(group, group.Get(), Place::GroupAlpha);
            } else {
                aimAtColor(3);
            }
            break;
        case Channel::Fill:
            if (const auto image = node.GetComponent<Image>()) aim(image, image.Get(), Place::ImageFill);
            break;
        case Channel::Active: aim(&node, &node, Place::NodeActive); break;
        case Channel::Sprite:
            // An image wins over a sprite renderer here, while for a colour the sprite renderer
            // comes first.
            if (const auto image = node.GetComponent<Image>()) {
                aim(image, image.Get(), Place::ImageSprite);
            } else if (const auto sprite = node.GetComponent<SpriteRenderer>()) {
                aim(sprite, &sprite->sprite, Place::RendererSprite);
            }
            break;
    }
    // The rest is whatever the target holds at this moment, so a property made while something
    // else has displaced the node takes the displaced value as its rest. A sprite is no number and
    // is saved later, in SetSprite.
    if (IsValid() && channel != Channel::Sprite) _rest = Read();
}

float AnimatedProperty::Read() const {
    switch (_place) {
        case Place::NodePosition: return static_cast<Node*>(_target)->LocalPosition()[_part];
        case Place::RectPosition: return static_cast<RectTransform*>(_target)->AnchoredPosition()[_part];
        case Place::NodeRotation: return static_cast<Node*>(_target)->LocalRotation();
        case Place::NodeScale: return static_cast<Node*>(_target)->LocalScale()[_part];
        case Place::ColorField: return PartOf(*static_cast<Color*>(_target), _part);
        case Place::GraphicColor: {
            // A copy, as PartOf needs a colour it can refer to and the graphic hands its own out
            // through a getter.
            Color color = static_cast<Graphic*>(_target)->GetColor();
            return PartOf(color, _part);
        }
        case Place::GroupAlpha: return static_cast<CanvasGroup*>(_target)->Alpha();
        case Place::ImageFill: return static_cast<Image*>(_target)->FillAmount();
        case Place::NodeActive: return static_cast<Node*>(_target)->IsActiveSelf() ? 1.f : 0.f;
        case Place::None:
        case Place::RendererSprite:
        case Place::ImageSprite: break;
    }
    return 0;
}

// Takes the final value, with the rest already worked in, and does not check the owner.
void AnimatedProperty::Write(float value) const {
    switch (_place) {
        case Place::NodePosition:
            WritePart(*static_cast<Node*>(_target), &Node::LocalPosition, &Node::SetLocalPosition, _part, value);
            break;
        case Place::RectPosition:
            WritePart(*static_cast<RectTransform*>(_target), &RectTransform::AnchoredPosition,
                      &RectTransform::SetAnchoredPosition, _part, value);
            break;
        case Place::NodeRotation: static_cast<Node*>(_target)->SetLocalRotation(value); break;
        case Place::NodeScale:
            WritePart(*static_cast<Node*>(_target), &Node::LocalScale, &Node::SetLocalScale, _part, value);
            break;
        case Place::ColorField: PartOf(*static_cast<Color*>(_target), _part) = value; break;
        case Place::GraphicColor:
            WritePart(*static_cast<Graphic*>(_target), &Graphic::GetColor, &Graphic::SetColor, _part, value);
            break;
        case Place::GroupAlpha: static_cast<CanvasGroup*>(_target)->SetAlpha(value); break;
        case Place::ImageFill: static_cast<Image*>(_target)->SetFillAmount(value); break;
        // Any value other than exactly 0 turns the node on, even 0.3.
        case Place::NodeActive: static_cast<Node*>(_target)->SetActive(value != 0); break;
        case Place::None:
        case Place::RendererSprite:
        case Place::ImageSprite: break;
    }
}

// Any place but ImageSprite is taken for a plain Sprite field, so callers must first make sure of
// a sprite channel and a living owner.
Sprite AnimatedProperty::ReadSprite() const {
    if (_place == Place::ImageSprite) return static_cast<Image*>(_target)->GetSprite();
    return *static_cast<Sprite*>(_target);
}

void AnimatedProperty::WriteSprite(Sprite sprite) const {
    if (_place == Place::ImageSprite) {
        static_cast<Image*>(_target)->SetSprite(sprite);
    } else {
        *static_cast<Sprite*>(_target) = sprite;
    }
}

void AnimatedProperty::Set(float value) {
    if (_channel == Channel::Sprite || !_owner) return;
    _isAtRest = false;
    WriteRelative(value);
}

void AnimatedProperty::WriteRelative(float value) const {
    // Worked out from the fixed rest and not from the current value, so repeated calls do not add
    // up. A position resting at 10 and given 3 becomes 13 each time, and a scale resting at 2 and
    // given 1.5 becomes 3.
    Write(IsStepped(_channel) ? value : IsAdded(_channel) ? _rest + value : _rest * value);
}

void AnimatedProperty::SetSprite(Sprite sprite) {
    if (_channel != Channel::Sprite || !_owner) return;
    // Only the first change after a rest saves the sprite. Later calls would find an animation
    // frame there and lose the one to return to.
    if (std::exchange(_isAtRest, false)) _restSprite = ReadSprite();
    WriteSprite(sprite);
}

void AnimatedProperty::Rest() {
    // The flag is set even when the owner is gone. A second call in a row writes nothing, so it
    // leaves alone what others have set since the first.
    if (std::exchange(_isAtRest, true) || !_owner) return;
    if (_channel == Channel::Sprite) {
        WriteSprite(_restSprite);
    } else {
        Write(_rest);
    }
}

}  // namespace engine
