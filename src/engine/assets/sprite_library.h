#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/texture.h"

#include <deque>
#include <map>

namespace engine {

/// Every sprite of every packed atlas, by name. Game code asks through `Sprite::Get`.
class SpriteLibrary {
public:
    /// The atlases of the engine's content.
    SpriteLibrary();
    /// Reads the index of each atlas in `artFolder`, and none of their pixels.
    explicit SpriteLibrary(const std::filesystem::path& artFolder);

    Sprite Add(SpriteData sprite);
    Sprite Find(std::string_view name) const;
    const std::deque<Texture>& Pages() const { return _pages; }

private:
    void LoadAtlas(const std::filesystem::path& folder);

    std::deque<Texture> _pages;
    std::map<std::string, SpriteData, std::less<>> _sprites;
};

}  // namespace engine
