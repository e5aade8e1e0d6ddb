#pragma once

#include "base/math.h"
#include "engine/render/draw_list.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Art is drawn for a view 1920 pixels and ten world units high.
inline constexpr float kPixelsPerUnit = 192;

/// The rim of a nine-slice sprite that keeps its size, in pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

struct SpriteData {
    std::string name;
    std::string atlas;
    const Texture* texture = nullptr;
    UvRect uv;
    std::optional<UvRect> silhouetteUv;
    base::Vec2 size{0, 0};
    base::Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
};

/// A named picture in an atlas. The handle is as cheap as a pointer and may be none, which has no size and draws
/// nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteData& data) : _data(&data) {}

    /// Logs an error and returns none when no atlas has the name. The empty name is none without an error.
    static Sprite Get(std::string_view name);
    /// Returns none, silently, when no atlas has the name.
    static Sprite Find(std::string_view name);
    static bool Exists(std::string_view name) { return static_cast<bool>(Find(name)); }

    explicit operator bool() const { return _data != &kNone; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return _data->name; }
    /// The folder of `content/art` that it comes from.
    const std::string& Atlas() const { return _data->atlas; }
    /// In canvas pixels.
    base::Vec2 Size() const { return _data->size; }
    /// As a fraction of the size, from the bottom left.
    base::Vec2 Pivot() const { return _data->pivot; }
    const SpriteBorder& Border() const { return _data->border; }
    bool IsSliced() const { return _data->border != SpriteBorder{}; }
    /// The area that it covers in world units when its pivot is at the origin.
    base::Rect WorldBounds() const {
        const base::Vec2 size = Size() / kPixelsPerUnit;
        return {-size * Pivot(), size - size * Pivot()};
    }

    const Texture* GetTexture() const { return _data->texture; }
    const UvRect& Uv() const { return _data->uv; }
    /// The same shape in plain white, on the same texture. Nine-slice sprites and backdrops have none.
    const std::optional<UvRect>& SilhouetteUv() const { return _data->silhouetteUv; }

private:
    static const SpriteData kNone;

    const SpriteData* _data = &kNone;
};

/// Lets templates name sprites. A name that no atlas has is a fault in the template; the empty name is none.
bool ParseAttribute(std::string_view text, Sprite& sprite);

}  // namespace engine
