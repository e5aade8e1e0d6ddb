#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

struct Element;

/// The library of templates: trees of nodes and components, written as XML and found by name. docs/engine.md describes
/// the format. Every fault is a TemplateError that gives file, line and name.
class Templates {
public:
    static Templates& Get();

    Templates();
    ~Templates();

    /// Reads every .xml file in or below the folder.
    void LoadFolder(const std::string& folder);
    void LoadText(std::string_view xml, std::string fileName = "inline.xml");

    bool Has(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> Names() const;
    /// The template with its includes, macros and styles worked in.
    const Element& Expanded(std::string_view name);

    /// Builds and links the tree but leaves its root inactive, so nothing in it has woken.
    Ref<Node> Build(std::string_view name, Ref<Node> parent = {});
    /// Builds every template once, and returns what is wrong with them.
    std::vector<std::string> CheckAll();

private:
    struct Library;
    std::unique_ptr<Library> _library;
};

/// Makes an instance, named as its template. Unless the template says `active="false"`, it wakes inside this call.
Ref<Node> Instantiate(std::string_view templateName, Ref<Node> parent = {});

/// The same, giving a component of the instance's root.
template <class T>
Ref<T> Instantiate(std::string_view templateName, Ref<Node> parent = {}) {
    return Instantiate(templateName, parent)->GetComponent<T>();
}

}  // namespace engine
