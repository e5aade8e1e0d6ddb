#include "engine/assets/sprite_library.h"

#include "engine/assets/atlas_file.h"

namespace engine {

SpriteLibrary::SpriteLibrary(const std::filesystem::path& artFolder) {
    if (!std::filesystem::is_directory(artFolder)) return;
    for (const auto& entry : std::filesystem::directory_iterator(artFolder)) LoadAtlas(entry.path());
}

void SpriteLibrary::LoadAtlas(const std::filesystem::path& folder) {
    const AtlasIndex index = LoadAtlasIndex(folder);
    for (std::size_t page = 0; page < index.size(); ++page) {
        const Texture& texture = _pages.emplace_back(AtlasPageFile(folder, page));
        for (const SpriteData& packed : index[page]) {
            SpriteData& sprite = _sprites[packed.name] = packed;
            sprite.atlas = folder.filename().string();
            sprite.texture = &texture;
        }
    }
}

Sprite SpriteLibrary::Find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? Sprite() : Sprite(found->second);
}

}  // namespace engine
