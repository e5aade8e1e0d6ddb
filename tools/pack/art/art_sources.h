#pragma once

#include "pack/step.h"

#include <pugixml.hpp>

#include <deque>
#include <map>
#include <span>

namespace pack {

/// The SVG files of `content/art`, parsed and indexed, so that any drawing can refer to the shared palette and to any
/// sprite. Files directly in the folder are the palette; each folder in it is an atlas.
class ArtSources {
public:
    using Index = std::map<std::string, pugi::xml_node, std::less<>>;

    struct File {
        fs::path path;
        /// Empty for a palette file.
        std::string atlas;
        std::string text;
        pugi::xml_document document;
        Index definitions;
    };

    explicit ArtSources(const fs::path& folder);

    /// Every `<sprite>`, in the order of the files.
    std::span<const pugi::xml_node> Sprites() const { return _sprites; }

    /// Looks in the file of `user`, then in the palette, then among the sprites. Returns an empty node for no match.
    pugi::xml_node Find(std::string_view id, pugi::xml_node user) const;
    /// As `Find`, among the elements of one name: a colour, a class and a shape may well share their id.
    pugi::xml_node FindElement(std::string_view element, std::string_view id, pugi::xml_node user) const;
    pugi::xml_node FindSprite(std::string_view name) const;

    const File& FileOf(pugi::xml_node node) const { return *_fileOfRoot.at(node.root()); }
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view reason) const;

    /// The numbers of an attribute, which must come in one of the given `counts` unless it is absent.
    std::vector<float> Numbers(pugi::xml_node node, const char* attribute, std::initializer_list<int> counts) const;
    float Number(pugi::xml_node node, const char* attribute, float fallback) const;

private:
    void Load(const fs::path& path, std::string atlas);
    void AddDefinitions(pugi::xml_node parent, Index& index);
    void AddToIndex(Index& index, std::string key, pugi::xml_node node) const;
    pugi::xml_node FindDefinition(std::string_view key, pugi::xml_node user) const;

    std::deque<File> _files;
    std::map<pugi::xml_node, const File*> _fileOfRoot;
    Index _palette;
    Index _spriteByName;
    std::vector<pugi::xml_node> _sprites;
};

std::vector<std::string> SplitWords(std::string_view text);

}  // namespace pack
