/*
 * Fills a table of sprites by name from the atlas folders and hands out handles into it. The
 * handles and the texture pointers refer to elements of the map and the deque, so both containers
 * must keep their elements in place.
 */
#include "engine/assets/sprite_library.h"

#include "engine/assets/atlas_file.h"
#include "engine/engine.h"

namespace engine {

SpriteLibrary::SpriteLibrary() {
    const std::filesystem::path content = Engine::Current().Config().contentFolder;
    // Moving the containers keeps their elements where they are, so the texture pointers stay
    // valid.
    if (!content.empty()) *this = SpriteLibrary(content / "art");
}

SpriteLibrary::SpriteLibrary(const std::filesystem::path& artFolder) {
    if (!std::filesystem::is_directory(artFolder)) return;
    for (const auto& entry : std::filesystem::directory_iterator(artFolder)) LoadAtlas(entry.path());
}

void SpriteLibrary::LoadAtlas(const std::filesystem::path& folder) {
    const AtlasIndex index = LoadAtlasIndex(folder);
    for (std::size_t page = 0; page < index.size(); ++page) {
        // A deque does not move its earlier pages when it grows, which a vector would.
        const Texture& texture = _pages.emplace_back(AtlasPageFile(folder, page));
        for (SpriteData sprite : index[page]) {
            sprite.atlas = folder.filename().string();
            sprite.texture = &texture;
            Add(std::move(sprite));
        }
    }
}

Sprite SpriteLibrary::Add(SpriteData sprite) {
    // A name that is already present has its data replaced in place, so handles given out before
    // show the new sprite.
    SpriteData& entry = _sprites[sprite.name];
    entry = std::move(sprite);
    return Sprite(entry);
}

Sprite SpriteLibrary::Find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? Sprite() : Sprite(found->second);
}

}  // namespace engine
