#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/element.h"

namespace engine {

/// Everything that the template files declare, as it was written. Internal to the engine.
struct TemplateSources {
    using ByName = std::map<std::string, Element, std::less<>>;

    ByName templates;
    ByName macros;
    ByName styles;
    ByName constants;
};

/// Works includes, macros, repeats, conditions, styles and constants into a template, leaving plain elements.
Element ExpandTemplate(const TemplateSources& sources, const Element& root);

}  // namespace engine
