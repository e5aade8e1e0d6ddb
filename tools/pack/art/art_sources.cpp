/*
 * Parses every SVG file below a folder, indexes its named elements and sprites, and answers
 * lookups from any node. A node leads back to its file through the root of its document, which
 * gives lookups their scope and errors their path and line. Definitions are local to a file unless
 * it belongs to the palette, whereas sprite names are shared by all atlases. The nodes are handles
 * into the documents kept here, so they are valid only as long as this object.
 */
#include "pack/art/art_sources.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace pack {
namespace {

int LineAt(std::string_view text, std::ptrdiff_t offset) {
    const std::string_view before = text.substr(0, std::max<std::ptrdiff_t>(offset, 0));
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

/// Our own elements have a name space each; the ids of SVG's elements share one.
std::string KeyOf(std::string_view element, std::string_view id) {
    // The ramp "fire" gets the key "ramp fire". Names of sprites have no spaces, so such a key
    // cannot be mistaken for one.
    const bool ours = element == "color" || element == "ramp" || element == "class";
    return ours ? fmt::format("{} {}", element, id) : std::string(id);
}

pugi::xml_node Lookup(const ArtSources::Index& index, std::string_view key) {
    const auto found = index.find(key);
    return found == index.end() ? pugi::xml_node() : found->second;
}

}  // namespace

ArtSources::ArtSources(const fs::path& folder) {
    for (const fs::path& path : ListFiles(folder, ".svg")) {
        const fs::path name = path.lexically_relative(folder);
        // Only the first folder counts: "ui/icons/a.svg" belongs to the atlas "ui". A file
        // directly in the folder gets an empty name and so joins the palette.
        Load(path, name.has_parent_path() ? name.begin()->string() : "");
    }
}

void ArtSources::Load(const fs::path& path, std::string atlas) {
    // The deque never moves its elements, so the pointers to files stay valid as more are loaded.
    // The text is kept because errors count their line in it.
    File& file = _files.emplace_back(path, std::move(atlas), ReadFile(path));
    const pugi::xml_parse_result parsed = file.document.load_buffer(file.text.data(), file.text.size());
    if (!parsed) throw ContentError(path, LineAt(file.text, parsed.offset), parsed.description());
    // Must come before anything is indexed, since Fail and FileOf find the file through this map.
    _fileOfRoot[file.document.root()] = &file;

    const pugi::xml_node root = file.document.document_element();
    AddDefinitions(root, file.atlas.empty() ? _palette : file.definitions);
    for (const pugi::xml_node sprite : root.children("sprite")) {
        const std::string name = sprite.attribute("name").value();
        if (file.atlas.empty()) Fail(sprite, "a sprite belongs in an atlas folder");
        // Splitting must give back exactly the name. An empty name gives no words, "a b" gives
        // two, and " a" loses its space, so all three are refused.
        if (SplitWords(name) != std::vector{name}) Fail(sprite, "a sprite needs a name without spaces");
        AddToIndex(_spriteByName, name, sprite);
        _sprites.push_back(sprite);
    }
}

// Descends into every element, so ids nested in groups or sprites are found as well, all in one
// flat index.
void ArtSources::AddDefinitions(pugi::xml_node parent, Index& index) {
    for (const pugi::xml_node node : parent.children()) {
        if (const pugi::xml_attribute id = node.attribute("id"))
            AddToIndex(index, KeyOf(node.name(), id.value()), node);
        AddDefinitions(node, index);
    }
}

void ArtSources::AddToIndex(Index& index, std::string key, pugi::xml_node node) const {
    const auto [entry, added] = index.emplace(std::move(key), node);
    if (!added) {
        // The message reads the key from the entry, as the argument may have been moved from. It
        // names the file of the first definition, while the error points to the second.
        Fail(node, fmt::format("'{}' is already defined in {}", entry->first, FileOf(entry->second).path.string()));
    }
}

// The file's own definition hides one of the same key in the palette. The two indexes are
// separate, so this is no duplicate.
pugi::xml_node ArtSources::FindDefinition(std::string_view key, pugi::xml_node user) const {
    const pugi::xml_node own = Lookup(FileOf(user).definitions, key);
    return own ? own : Lookup(_palette, key);
}

pugi::xml_node ArtSources::Find(std::string_view id, pugi::xml_node user) const {
    const pugi::xml_node definition = FindDefinition(id, user);
    return definition ? definition : FindSprite(id);
}

pugi::xml_node ArtSources::FindElement(std::string_view element, std::string_view id, pugi::xml_node user) const {
    const pugi::xml_node found = FindDefinition(KeyOf(element, id), user);
    // Plain SVG elements share their keys, so the id may belong to an element of another kind;
    // that counts as no match.
    return found.name() == element ? found : pugi::xml_node();
}

pugi::xml_node ArtSources::FindSprite(std::string_view name) const {
    return Lookup(_spriteByName, name);
}

void ArtSources::Fail(pugi::xml_node node, std::string_view reason) const {
    const File& file = FileOf(node);
    throw ContentError(file.path, LineAt(file.text, node.offset_debug()), reason);
}

std::vector<float> ArtSources::Numbers(pugi::xml_node node, const char* attribute,
                                       std::initializer_list<int> counts) const {
    std::vector<float> numbers;
    // An absent attribute gives an empty list and skips the check of the count, which lets callers
    // fall back to a default. One that is present but empty goes on to that check.
    if (!node.attribute(attribute)) return numbers;
    for (const std::string& word : SplitWords(node.attribute(attribute).value())) {
        const char* end = word.data() + word.size();
        // The whole word must be read: "5px" stops at the "p" and is refused.
        if (std::from_chars(word.data(), end, numbers.emplace_back()).ptr != end) {
            Fail(node, fmt::format("'{}' in '{}' is not a number", word, attribute));
        }
    }
    if (std::find(counts.begin(), counts.end(), std::ssize(numbers)) == counts.end()) {
        Fail(node, fmt::format("'{}' takes {} number(s)", attribute, fmt::join(counts, " or ")));
    }
    return numbers;
}

float ArtSources::Number(pugi::xml_node node, const char* attribute, float fallback) const {
    const std::vector<float> numbers = Numbers(node, attribute, {1});
    return numbers.empty() ? fallback : numbers.front();
}

// Splits at any run of white space, line breaks included; blank text gives no words.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

}  // namespace pack
