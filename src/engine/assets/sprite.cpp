#include "engine/assets/sprite.h"

#include "base/log.h"
#include "engine/assets/sprite_library.h"

#include <fmt/format.h>

namespace engine {

const SpriteData Sprite::kNone;

Sprite Sprite::Get(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite && !name.empty()) base::LogError(fmt::format("Missing sprite '{}'", name));
    return sprite;
}

Sprite Sprite::Find(std::string_view name) {
    static const SpriteLibrary library(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/art");
    return library.Find(name);
}

base::Rect Sprite::WorldBounds() const {
    const base::Vec2 size = Size() / kPixelsPerUnit;
    return {-size * Pivot(), size - size * Pivot()};
}

}  // namespace engine
