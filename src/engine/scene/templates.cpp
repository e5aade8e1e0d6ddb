/*
 * Reads XML into trees of elements, sorts them by kind into one library, and expands and builds
 * templates from it on demand. Loading only parses and declares, so a reference to a missing macro
 * or style shows up when a template is first expanded. That expansion is cached by name and serves
 * every later build. Building leaves the root inactive, and instantiating then applies the
 * template's own active setting.
 */
#include "engine/scene/templates.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/engine.h"
#include "engine/frame_costs.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_builder.h"
#include "engine/scene/template_expander.h"

namespace engine {
namespace {

/// Turns offsets into line numbers. They must be asked for in rising order.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : _text(text) {}

    int LineAt(size_t offset) {
        for (; _offset < std::min(offset, _text.size()); ++_offset) _line += _text[_offset] == '\n';
        return _line;
    }

private:
    std::string_view _text;
    size_t _offset = 0;
    int _line = 1;
};

Element ToElement(pugi::xml_node node, std::string_view file, LineCounter& lines) {
    Element element{.tag = node.name(), .text = node.child_value(), .file = file};
    // Taken before the children are visited, since a parent's offset comes before theirs and the
    // counter cannot go back.
    element.line = lines.LineAt(node.offset_debug());
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (element.Find(attribute.name())) element.Fail(fmt::format("'{}' is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(ToElement(child, file, lines));
    }
    return element;
}

void Declare(TemplateSources& sources, Element element) {
    if (element.tag == "Templates") {
        for (Element& child : element.children) Declare(sources, std::move(child));
        return;
    }
    // Any tag other than these three declares a template, with the tag itself kept as the root's.
    // Names need to be unique only within a kind, so a style and a macro may share one.
    TemplateSources::ByName& among = element.tag == "Define"     ? sources.macros
                                     : element.tag == "Style"    ? sources.styles
                                     : element.tag == "Constant" ? sources.constants
                                                                 : sources.templates;
    const auto name = element.Require<std::string>("name");
    if (const auto earlier = among.find(name); earlier != among.end()) {
        element.Fail(fmt::format("'{}' is already declared at {}", name, earlier->second.Place()));
    }
    among.emplace(name, std::move(element));
}

}  // namespace

struct Templates::Library {
    std::deque<std::string> fileNames;
    TemplateSources sources;
    TemplateSources::ByName expanded;
};

Templates& Templates::Get() {
    return Engine::Service<Templates>();
}

Templates::Templates() : _library(std::make_unique<Library>()) {}

// Defined here because the unique_ptr can delete a Library only where that type is complete.
Templates::~Templates() = default;

void Templates::LoadFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".xml") paths.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting makes a duplicate name report the same pair of
    // places on each run.
    std::ranges::sort(paths);
    for (const fs::path& path : paths) {
        std::ostringstream xml;
        xml << std::ifstream(path).rdbuf();
        // For the folder "data/ui", the file "data/ui/menu/main.xml" is reported as
        // "ui/menu/main.xml".
        LoadText(xml.str(), path.lexically_relative(fs::path(folder).parent_path()).string());
    }
}

void Templates::LoadText(std::string_view xml, std::string fileName) {
    // A deque leaves earlier names where they are as it grows, so references to them hold.
    const std::string& file = _library->fileNames.emplace_back(std::move(fileName));
    LineCounter lines(xml);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw TemplateError(fmt::format("{}:{}: {}", file, lines.LineAt(result.offset), result.description()));
    }
    // One counter serves all roots, whose offsets rise through the document.
    for (const pugi::xml_node root : document.children()) Declare(_library->sources, ToElement(root, file, lines));
}

bool Templates::Has(std::string_view name) const {
    return _library->sources.templates.contains(name);
}

std::vector<std::string> Templates::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, element] : _library->sources.templates) names.push_back(name);
    return names;
}

const Element& Templates::Expanded(std::string_view name) {
    if (const auto known = _library->expanded.find(name); known != _library->expanded.end()) return known->second;
    const auto source = _library->sources.templates.find(name);
    if (source == _library->sources.templates.end())
        throw TemplateError(fmt::format("there is no template '{}'", name));
    // Map entries do not move, so the returned reference survives later expansions. If expansion
    // throws, nothing is cached.
    return _library->expanded.emplace(name, ExpandTemplate(_library->sources, source->second)).first->second;
}

Ref<Node> Templates::Build(std::string_view name, Ref<Node> parent) {
    const CostScope cost("build", name);
    return TemplateBuilder::Build(Expanded(name), parent ? parent.Get() : Scenes::Get().ActiveScene());
}

std::vector<std::string> Templates::CheckAll() {
    std::vector<std::string> faults;
    for (const std::string& name : Names()) {
        try {
            // The call to Build also expands, so faults of both steps are caught, and one bad
            // template does not stop the rest.
            DestroyImmediate(Build(name));
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("{} (in the template {})", error.what(), name));
        }
    }
    return faults;
}

Ref<Node> Instantiate(std::string_view templateName, Ref<Node> parent) {
    const CostScope cost("make", templateName);
    const Ref<Node> root = Templates::Get().Build(templateName, parent);
    // Activated only after Build has returned, so components wake with their links already filled.
    // The setting is read from the expanded root, where styles and includes have had their say.
    root->SetActive(Templates::Get().Expanded(templateName).Get("active", true));
    return root;
}

}  // namespace engine
