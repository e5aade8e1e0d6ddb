#include "engine/scene/template_expander.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/format.h>

namespace engine {
namespace {

using Arguments = std::map<std::string, std::string, std::less<>>;

constexpr int kDeepestNesting = 64;

std::optional<std::string> Take(Element& element, std::string_view name) {
    const auto found = std::ranges::find(element.attributes, name, &Element::Attribute::name);
    if (found == element.attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    element.attributes.erase(found);
    return value;
}

/// Sets an attribute over an earlier one. Those that hold lists of names add up.
void Override(Element& element, const Element::Attribute& attribute) {
    const std::optional<std::string> earlier = Take(element, attribute.name);
    const bool addsUp = earlier && (attribute.name == "component" || attribute.name == "bind");
    element.attributes.push_back({attribute.name, addsUp ? *earlier + " " + attribute.value : attribute.value});
}

/// Replaces $name and ${name}. Names that are not among the arguments stay, for an inner repeat to fill.
std::string Substitute(std::string_view text, const Arguments& arguments) {
    std::string result;
    for (size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
        const bool isBraced = text.substr(dollar + 1).starts_with('{');
        const size_t start = dollar + (isBraced ? 2 : 1);
        size_t end = start;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const auto argument = arguments.find(text.substr(start, end - start));
        if (isBraced) end = std::min(end + 1, text.size());

        result += text.substr(0, argument == arguments.end() ? end : dollar);
        if (argument != arguments.end()) result += argument->second;
        text.remove_prefix(end);
    }
    return result += text;
}

void Substitute(Element& element, const Arguments& arguments) {
    std::vector<Element::Attribute> kept;
    for (const Element::Attribute& attribute : element.attributes) {
        // An attribute that an empty argument leaves empty is left out, so that a macro can pass on optional ones.
        std::string value = Substitute(attribute.value, arguments);
        if (!value.empty() || attribute.value.empty() || attribute.name == "if") {
            kept.push_back({attribute.name, std::move(value)});
        }
    }
    element.attributes = std::move(kept);
    element.text = Substitute(element.text, arguments);
    for (Element& child : element.children) Substitute(child, arguments);
}

bool IsTrue(std::string_view value) {
    return !value.empty() && value != "false";
}

bool PassesConditions(Element& element) {
    const bool isWanted = IsTrue(Take(element, "if").value_or("true"));
    return isWanted && !IsTrue(Take(element, "unless").value_or(""));
}

/// True when a condition already drops the element, before it is expanded. One that still names a variable, such as
/// that of a repeat around it, is decided later.
bool IsSurelyDropped(const Element& element) {
    for (const Element::Attribute& attribute : element.attributes) {
        if (attribute.value.find('$') != std::string::npos) continue;
        if (attribute.name == "if" && !IsTrue(attribute.value)) return true;
        if (attribute.name == "unless" && IsTrue(attribute.value)) return true;
    }
    return false;
}

/// Replaces each <Children slot="..."/> by those of `given` that name the slot, taking them out of `given`. A slot
/// inside an element that a condition drops takes nothing, so a macro can offer the same slot in two places.
void FillSlots(std::vector<Element>& elements, std::vector<Element>& given) {
    std::vector<Element> filled;
    for (Element& element : elements) {
        if (IsSurelyDropped(element)) continue;
        if (element.tag != "Children") {
            FillSlots(element.children, given);
            filled.push_back(std::move(element));
            continue;
        }
        const auto slot = element.Get<std::string>("slot", "");
        std::vector<Element> others;
        for (Element& child : given) {
            const bool belongsHere = child.Get<std::string>("slot", "") == slot;
            if (belongsHere) Take(child, "slot");
            (belongsHere ? filled : others).push_back(std::move(child));
        }
        given = std::move(others);
    }
    elements = std::move(filled);
}

class Expander {
public:
    explicit Expander(const TemplateSources& sources) : _sources(sources) {}

    void Expand(Element element, std::vector<Element>& out, int depth) const {
        if (depth > kDeepestNesting) element.Fail("includes, macros or styles refer to themselves");
        if (!PassesConditions(element)) return;
        ApplyStyles(element, depth);
        ResolveConstants(element);

        const auto macro = _sources.macros.find(element.tag);
        if (element.tag == "Repeat") {
            ExpandAll(Repeated(element), out, depth);
        } else if (element.tag == "Include") {
            ExpandAll(Included(element), out, depth);
        } else if (macro != _sources.macros.end()) {
            ExpandAll(Called(macro->second, element), out, depth);
        } else {
            ExpandAll(std::exchange(element.children, {}), element.children, depth);
            out.push_back(std::move(element));
        }
    }

private:
    void ExpandAll(std::vector<Element> elements, std::vector<Element>& out, int depth) const {
        for (Element& element : elements) Expand(std::move(element), out, depth + 1);
    }

    static const Element& Look(const TemplateSources::ByName& among, std::string_view kind, std::string_view name,
                               const Element& user) {
        const auto found = among.find(name);
        if (found == among.end()) user.Fail(fmt::format("there is no {} '{}'", kind, name));
        return found->second;
    }

    /// Later styles win over earlier ones, and the element's own attributes over all. A style's children come first.
    void ApplyStyles(Element& element, int depth, std::string_view attribute = "style") const {
        const std::optional<std::string> names = Take(element, attribute);
        if (!names) return;
        if (depth > kDeepestNesting) element.Fail("styles are based on themselves");

        Element merged;
        const auto merge = [&merged](Element& layer) {
            for (const Element::Attribute& each : layer.attributes) Override(merged, each);
            for (Element& child : layer.children) merged.children.push_back(std::move(child));
        };
        for (const std::string_view name : SplitWords(*names)) {
            Element style = Look(_sources.styles, "style", name, element);
            Take(style, "name");
            ApplyStyles(style, depth + 1, "base");
            merge(style);
        }
        merge(element);
        element.attributes = std::move(merged.attributes);
        element.children = std::move(merged.children);
    }

    void ResolveConstants(Element& element) const {
        for (Element::Attribute& attribute : element.attributes) {
            if (!attribute.value.starts_with('@')) continue;
            const Element& constant = Look(_sources.constants, "constant", attribute.value.substr(1), element);
            attribute.value = constant.Require<std::string>("value");
        }
    }

    static std::vector<Element> Repeated(const Element& repeat) {
        auto values = repeat.Get<std::vector<std::string>>("values", {});
        const int first = repeat.Get("from", 0);
        for (int i = 0; i < repeat.Get("count", 0); ++i) values.push_back(std::to_string(first + i));

        std::vector<Element> copies;
        for (const std::string& value : values) {
            for (Element copy : repeat.children) {
                Substitute(copy, {{repeat.Get<std::string>("var", "i"), value}});
                copies.push_back(std::move(copy));
            }
        }
        return copies;
    }

    std::vector<Element> Included(Element& include) const {
        const auto name = include.Require<std::string>("template");
        Take(include, "template");
        return Customised({Look(_sources.templates, "template", name, include)}, include);
    }

    static std::vector<Element> Called(const Element& macro, Element& call) {
        Arguments arguments;
        for (const Element::Attribute& parameter : macro.attributes) {
            if (parameter.name == "name") continue;
            arguments[parameter.name] = Take(call, parameter.name).value_or(parameter.value);
        }
        std::vector<Element> body = macro.children;
        for (Element& element : body) Substitute(element, arguments);
        // The root is the first element that stays, so that a macro can choose between two.
        while (!body.empty() && !PassesConditions(body.front())) body.erase(body.begin());
        return Customised(std::move(body), call);
    }

    /// What is left of the user's attributes goes to the body's root, and so do children that no slot takes.
    static std::vector<Element> Customised(std::vector<Element> body, Element& user) {
        FillSlots(body, user.children);
        if (body.empty()) return body;
        Element& root = body.front();
        for (const Element::Attribute& attribute : user.attributes) Override(root, attribute);
        for (Element& child : user.children) root.children.push_back(std::move(child));
        root.file = user.file;
        root.line = user.line;
        return body;
    }

    const TemplateSources& _sources;
};

}  // namespace

Element ExpandTemplate(const TemplateSources& sources, const Element& root) {
    std::vector<Element> expanded;
    Expander(sources).Expand(root, expanded, 0);
    if (expanded.size() != 1) root.Fail("a template must have exactly one root");
    return std::move(expanded.front());
}

}  // namespace engine
