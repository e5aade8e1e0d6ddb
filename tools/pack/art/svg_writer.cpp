/*
 * Expands a sprite recursively into plain SVG text. Sprite and Element open a Scope for their
 * node, resolve its classes, swaps and paints, and descend through Children; the special tags are
 * rewritten as groups. Gradients and referenced elements pass through Define, which collects them
 * apart from the shapes and hands back a link. The stack of swaps is shared by the whole
 * recursion, and serves both to recolour nested content and to stop circular references.
 */
#include "pack/art/svg_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <set>

namespace pack {
namespace {

using Attributes = std::map<std::string, std::string>;
using Names = std::set<std::string_view>;

/// Deeper than any drawing, so reaching it means that something refers to itself.
constexpr int kMaxDepth = 64;

// Values of these attributes are looked up in the palette. Others are copied as written, unless
// they start with "url(".
const Names kPaintAttributes = {"fill", "stroke", "stop-color", "flood-color", "color"};
// These are tested before the palette, so a colour or ramp with such a name could not be reached.
const Names kPaintKeywords = {"none", "currentColor", "transparent", "inherit"};
/// Drawn only where something refers to them.
const Names kDefinitions = {"defs",           "color",          "ramp",     "class", "symbol", "filter",
                            "linearGradient", "radialGradient", "clipPath", "mask",  "pattern"};
const Names kShapes = {"g", "path", "rect", "circle", "ellipse", "line", "polygon", "polyline", "stop"};

std::string Take(Attributes& attributes, const std::string& name) {
    auto entry = attributes.extract(name);
    return entry ? std::move(entry.mapped()) : std::string();
}

// One instance serves one sprite: definitions pile up in it, and their ids count from d0, so they
// are unique only within a single document.
class SvgWriter {
public:
    explicit SvgWriter(const ArtSources& sources) : _sources(sources) {}

    std::string Write(pugi::xml_node sprite) {
        // The shapes must be written first, because writing them fills _definitions.
        const std::string shapes = Sprite(sprite);
        return fmt::format("<defs>{}</defs>{}", _definitions, shapes);
    }

private:
    /// While it lives, the `swap` attribute of a node is in force.
    class Scope {
    public:
        Scope(SvgWriter& writer, pugi::xml_node node) : _writer(writer) {
            // Each open scope holds one entry, even for a node without swaps, so the length of the
            // stack is the nesting depth. A circle through `from`, `<use>` or a url() ends here
            // instead of exhausting the call stack.
            if (std::ssize(writer._swaps) > kMaxDepth) writer._sources.Fail(node, "this drawing contains itself");
            Attributes& swaps = writer._swaps.emplace_back();
            for (const std::string& pair : SplitWords(node.attribute("swap").value())) {
                const std::size_t colon = pair.find(':');
                if (colon == std::string::npos) writer._sources.Fail(node, "a swap reads 'old:new'");
                // The text is split at the first colon, and a later pair for the same name
                // replaces an earlier one.
                swaps[pair.substr(0, colon)] = pair.substr(colon + 1);
            }
        }
        ~Scope() { _writer._swaps.pop_back(); }

    private:
        SvgWriter& _writer;
    };

    std::string Sprite(pugi::xml_node sprite) {
        std::string inherited;
        if (const pugi::xml_attribute from = sprite.attribute("from")) {
            // The swap recolours the original too. This scope closes before the one below opens,
            // so the swap is in force once at a time; with both open, "red:blue blue:red" would
            // undo itself.
            const Scope scope(*this, sprite);
            const pugi::xml_node original = _sources.FindSprite(from.value());
            if (!original) _sources.Fail(sprite, fmt::format("no sprite is named '{}'", from.value()));
            inherited = Sprite(original);
        }
        const Scope scope(*this, sprite);
        // The original's shapes come first, so the sprite's own are painted over them.
        return inherited + Children(sprite);
    }

    std::string Children(pugi::xml_node parent) {
        std::string svg;
        for (const pugi::xml_node child : parent.children()) {
            // Text and comments are dropped here too. A skipped definition is written only when a
            // `<use>` or a url() leads to it.
            if (child.type() == pugi::node_element && !kDefinitions.contains(child.name())) svg += Element(child);
        }
        return svg;
    }

    std::string Element(pugi::xml_node node) {
        // Opened before the attributes are resolved, so that a node's swap also affects its own
        // paints, and kept until its children are written.
        const Scope scope(*this, node);
        const std::string_view name = node.name();
        Attributes attributes = ResolvedAttributes(node);
        if (name == "use") return Use(node, std::move(attributes));
        if (name == "mirror") return Tag("g", attributes, Mirror(node));
        if (name == "around") return Tag("g", attributes, Around(node));
        if (name == "scatter") return Tag("g", attributes, Scatter(node));
        // Children skips symbols, so one arrives here only by reference.
        if (name == "symbol") return Tag("g", attributes, Children(node));
        // Definitions are accepted because references bring them here, and the "fe" prefix admits
        // the primitives inside a filter.
        if (!kShapes.contains(name) && !kDefinitions.contains(name) && !name.starts_with("fe")) {
            _sources.Fail(node, fmt::format("<{}> cannot be used in a sprite", name));
        }
        return Tag(name, attributes, Children(node));
    }

    std::string Use(pugi::xml_node node, Attributes attributes) {
        // The link is taken out of the attributes so that it is not written on the group.
        const pugi::xml_node target = Referenced(node, Take(attributes, "href"));
        // The placement follows any transform the node already has. SVG applies the rightmost step
        // first: the target is scaled, turned about its own origin, and then moved.
        attributes["transform"] += fmt::format(" translate({} {}) rotate({}) scale({})", _sources.Number(node, "x", 0),
                                               _sources.Number(node, "y", 0), _sources.Number(node, "rotate", 0),
                                               _sources.Number(node, "scale", 1));
        // A sprite must go through Sprite, which adds its original's shapes; Element would refuse
        // the tag. The user's swaps stay in force in both cases.
        return Tag("g", attributes, target.name() == std::string_view("sprite") ? Sprite(target) : Element(target));
    }

    std::string Mirror(pugi::xml_node node) {
        const std::string half = Children(node);
        // The flip is about x = 0, and the flipped copy comes first, so the original half lies on
        // top where they overlap.
        return Transformed("scale(-1 1)", half) + half;
    }

    std::string Around(pugi::xml_node node) {
        const std::string shapes = Children(node);
        const float count = _sources.Number(node, "count", 2);
        const float step = _sources.Number(node, "step", 360 / count);
        std::string svg;
        // The first copy is not turned. A count of 6 steps by 360/6 = 60 degrees, up to 300; a
        // count of 3 with a step of 15 gives a fan at 0, 15 and 30.
        for (int i = 0; i < count; ++i) svg += Transformed(fmt::format("rotate({})", step * i), shapes);
        return svg;
    }

    std::string Scatter(pugi::xml_node node) {
        const std::vector<float> area = _sources.Numbers(node, "area", {4});
        if (area.empty()) _sources.Fail(node, "<scatter> needs an area");
        const std::string shapes = Children(node);
        const float smallest = _sources.Number(node, "smallest", 0.4f);
        const float faintest = _sources.Number(node, "faintest", 0.3f);

        // The standard fixes the sequence of mt19937 for a given seed, so an unchanged element
        // scatters the same way on each run. A missing seed counts as 0.
        std::mt19937 random(node.attribute("seed").as_uint());
        const auto between = [&](float low, float high) {
            return low + (high - low) * static_cast<float>(random()) / static_cast<float>(std::mt19937::max());
        };
        std::string svg;
        for (int left = node.attribute("count").as_int(); left > 0; --left) {
            // Each copy draws four numbers in a fixed order: x, y, scale, opacity. Adding or
            // reordering draws would rearrange existing scatters. With the area "-50 -20 100 40",
            // x runs from -50 to 50 and y from -20 to 20.
            const float x = between(area[0], area[0] + area[2]);
            const float y = between(area[1], area[1] + area[3]);
            const float scale = between(smallest, 1);
            svg += fmt::format(R"svg(<g transform="translate({} {}) scale({})" opacity="{}">{}</g>)svg", x, y, scale,
                               between(faintest, 1), shapes);
        }
        return svg;
    }

    Attributes ResolvedAttributes(pugi::xml_node node) {
        Attributes attributes;
        const auto copyFrom = [&](pugi::xml_node source) {
            for (const pugi::xml_attribute attribute : source.attributes()) {
                attributes[attribute.name()] = attribute.value();
            }
        };
        // Classes apply in the order listed, so a later one overrides an earlier one.
        for (const std::string& name : SplitWords(node.attribute("class").value())) {
            const pugi::xml_node style = _sources.FindElement("class", name, node);
            if (!style) _sources.Fail(node, fmt::format("no class is named '{}'", name));
            copyFrom(style);
        }
        // Copied last, so that the node's own attributes win over its classes.
        copyFrom(node);
        // Classes are expanded by now and swaps are held by the Scope. Ids must go because an
        // element may be written several times, and Define gives out its own.
        for (const char* handled : {"id", "class", "swap"}) attributes.erase(handled);

        for (auto& [name, value] : attributes) {
            constexpr std::string_view kUrl = "url(";
            if (value.starts_with(kUrl)) {
                // From "url(#soft)" this cuts "#soft", writes that element as a definition and
                // links to it. It is written under the current swaps, so the same target can yield
                // differently coloured definitions.
                value = Define(Element(Referenced(node, value.substr(kUrl.size(), value.find(')') - kUrl.size()))));
            } else if (kPaintAttributes.contains(name)) {
                // The swap precedes the palette look-up, so a swap can replace a colour with a
                // ramp or the reverse.
                value = Paint(node, Swapped(value));
            }
        }
        return attributes;
    }

    pugi::xml_node Referenced(pugi::xml_node user, std::string_view link) const {
        const pugi::xml_node target = _sources.Find(link.substr(link.starts_with('#') ? 1 : 0), user);
        if (!target) _sources.Fail(user, fmt::format("nothing is named '{}'", link));
        return target;
    }

    /// The innermost swap applies first. Swapping a ramp swaps all of its forms.
    std::string Swapped(std::string paint) const {
        for (auto swaps = _swaps.rbegin(); swaps != _swaps.rend(); ++swaps) {
            // Taken afresh for each scope, since the previous one may have changed the name: an
            // inner "red:blue" inside an outer "blue:green" turns red into green.
            const std::string family = paint.substr(0, paint.find('.'));
            // The exact name goes before the family. "steel:gold" turns steel.dark into gold.dark,
            // but "steel.dark:black" beside it makes that one black.
            if (swaps->contains(paint)) {
                paint = swaps->at(paint);
            } else if (swaps->contains(family)) {
                paint.replace(0, family.size(), swaps->at(family));
            }
        }
        return paint;
    }

    std::string Paint(pugi::xml_node user, const std::string& paint) {
        const std::size_t dot = paint.find('.');
        const std::string family = paint.substr(0, dot);
        const std::string form = dot == std::string::npos ? "" : paint.substr(dot + 1);
        if (kPaintKeywords.contains(family)) return family;
        // Ramps are tried first, so a ramp hides a colour of the same name.
        if (const pugi::xml_node ramp = _sources.FindElement("ramp", family, user)) return RampPaint(user, ramp, form);

        const pugi::xml_node named = _sources.FindElement("color", family, user);
        // A literal such as "#fff" needs no palette entry, and "#fff.glow" works as well.
        if (!named && !family.starts_with('#')) _sources.Fail(user, fmt::format("no colour is named '{}'", paint));
        const std::string color = named ? named.attribute("value").value() : family;
        // Only the glow form alters a single colour; other forms give the colour itself, so a swap
        // may put a colour where a ramp's form was asked for.
        return form == "glow" ? Glow(color) : color;
    }

    std::string RampPaint(pugi::xml_node user, pugi::xml_node ramp, const std::string& form) {
        const std::string_view top = ramp.attribute("top").value();
        const std::string_view bottom = ramp.attribute("bottom").value();
        const std::string_view edge = ramp.attribute("edge").value();
        // These forms give one flat colour, not a gradient.
        if (form == "top" || form == "bottom" || form == "edge") return ramp.attribute(form.c_str()).value();
        if (form == "glow") return Glow(ramp.attribute("glow").as_string(ramp.attribute("top").value()));
        if (form == "ball") {
            return Define(fmt::format(R"(<radialGradient cx=".35" cy=".28" r=".8">{}{}{}</radialGradient>)",
                                      Stop(0, top), Stop(0.6f, bottom), Stop(1, edge)));
        }
        if (!form.empty() && form != "dark") _sources.Fail(user, fmt::format("a ramp has no form '{}'", form));
        // The plain ramp runs from top to bottom; the dark one is a step lower, from bottom to
        // edge. SVG measures gradients against the painted shape's bounding box by default, so one
        // definition fits shapes of any size.
        const bool dark = form == "dark";
        return Define(fmt::format(R"(<linearGradient x2="0" y2="1">{}{}</linearGradient>)",
                                  Stop(0, dark ? bottom : top), Stop(1, dark ? edge : bottom)));
    }

    std::string Glow(std::string_view color) {
        // The colour stays the same to the rim and only its opacity falls: 1, 0.6, 0.17, 0.
        return Define(fmt::format("<radialGradient>{}{}{}{}</radialGradient>", Stop(0, color), Stop(0.35f, color, 0.6f),
                                  Stop(0.7f, color, 0.17f), Stop(1, color, 0)));
    }

    /// Adds an element to the sprite's definitions, unless an equal one is there, and returns the link to it.
    std::string Define(std::string element) {
        // The key is the text before an id is inserted; with the id in it, equal elements would
        // never match. The size is read before the insertion, so ids run 0, 1, 2, and a repeated
        // element gets its earlier number back.
        const auto [entry, added] = _definitionIds.emplace(element, _definitionIds.size());
        if (added)
            _definitions += element.insert(element.find_first_of(" >"), fmt::format(R"( id="d{}")", entry->second));
        return fmt::format("url(#d{})", entry->second);
    }

    static std::string Stop(float offset, std::string_view color, float opacity = 1) {
        return fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", offset, color, opacity);
    }

    static std::string Transformed(std::string transform, std::string_view shapes) {
        return Tag("g", {{"transform", std::move(transform)}}, shapes);
    }

    static std::string Tag(std::string_view name, const Attributes& attributes, std::string_view content) {
        std::string svg = fmt::format("<{}", name);
        // The map keeps attributes sorted by name, so their order in the source does not stop
        // Define from recognising equal elements.
        for (const auto& [key, value] : attributes) svg += fmt::format(R"( {}="{}")", key, value);
        return svg + fmt::format(">{}</{}>", content, name);
    }

    const ArtSources& _sources;
    // The last entry belongs to the innermost node.
    std::vector<Attributes> _swaps;
    std::map<std::string, std::size_t> _definitionIds;
    std::string _definitions;
};

}  // namespace

std::string WriteSvgShapes(const ArtSources& sources, pugi::xml_node sprite) {
    return SvgWriter(sources).Write(sprite);
}

}  // namespace pack
