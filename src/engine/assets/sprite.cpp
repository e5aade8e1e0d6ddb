/*
 * Looks sprites up by name in the engine's SpriteLibrary; Get and ParseAttribute differ in how
 * they report a name that is not found.
 */
#include "engine/assets/sprite.h"

#include "base/log.h"
#include "engine/assets/sprite_library.h"
#include "engine/engine.h"

#include <fmt/format.h>

namespace engine {

// Being none depends on this address, not on the contents.
const SpriteData Sprite::kNone;

Sprite Sprite::Get(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite && !name.empty()) base::LogError(fmt::format("Missing sprite '{}'", name));
    return sprite;
}

Sprite Sprite::Find(std::string_view name) {
    return Engine::Service<SpriteLibrary>().Find(name);
}

bool ParseAttribute(std::string_view text, Sprite& sprite) {
    sprite = Sprite::Find(text);
    return sprite || text.empty();
}

}  // namespace engine
