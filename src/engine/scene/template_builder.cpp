/*
 * Turns a template's element tree into nodes with components and wires them together. For each
 * node, BuildNode adds the components, answers their handler requests, builds the children and
 * then fills the links. _offers is a stack of the components from the root down to the current
 * node; handlers and links are sought from its end, so the nearest match wins. Links by node name
 * and the when-built steps wait until the whole tree stands.
 */
#include "engine/scene/template_builder.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/async/errors.h"

namespace engine {
namespace {

constexpr std::string_view kComponentTag = "Component";

// Made on first use, so registrations during static initialisation find it ready in whatever order
// they run. It holds views and pointers, so names and kinds must outlive their use here.
std::map<std::string_view, const ComponentKind*>& Registry() {
    static std::map<std::string_view, const ComponentKind*> kinds;
    return kinds;
}

const ComponentKind& KindNamed(std::string_view name, const Element& element) {
    const auto found = Registry().find(name);
    if (found == Registry().end()) element.Fail(fmt::format("there is no component or macro '{}'", name));
    return *found->second;
}

std::vector<std::string_view> WordsOf(const Element& element, std::string_view attribute) {
    const std::string* value = element.Find(attribute);
    return value ? SplitWords(*value) : std::vector<std::string_view>();
}

void RejectUnreadAttributes(const Element& element) {
    for (const Element::Attribute& attribute : element.attributes) {
        if (!attribute.isRead) element.Fail(fmt::format("nothing here has an attribute '{}'", attribute.name));
    }
    for (const Element& child : element.children) RejectUnreadAttributes(child);
}

void Assign(const Binder::LinkField& link, Node& target, const Element& element) {
    if (!link.assign(link.field, target)) {
        element.Fail(fmt::format("'{}' needs a {}, and {} has none", link.name, link.typeName, target.Name()));
    }
}

/// Without a name of its own a node is named after its link, which is how scripts and error messages know it.
std::string NodeNameOf(const Element& element) {
    // With no name, a bind of "handle grip" gives "handle"; without either, the tag is the name.
    const std::vector<std::string_view> links = WordsOf(element, "bind");
    return element.Get("name", links.empty() ? element.tag : std::string(links.front()));
}

}  // namespace

bool RegisterComponent(std::string_view name, const ComponentKind& kind) {
    if (!Registry().emplace(name, &kind).second) {
        throw std::logic_error(fmt::format("two components are registered as '{}'", name));
    }
    return true;
}

Ref<Node> TemplateBuilder::Build(const Element& root, Node* parent) {
    TemplateBuilder builder;
    // The root starts inactive, so nothing wakes in a half-built tree; whoever asked for it
    // switches it on.
    builder._root = Node::Make(root.Get("name", root.tag), parent, false);
    // The result is not used, as the root starts inactive whatever it says. The lookup makes the
    // attribute count as read for the check at the end.
    root.Find("active");
    try {
        builder.BuildNode(root, *builder._root);
        // A name may belong to a node further down the template, so these wait for the whole tree.
        // The steps after them can count on filled links, and the attribute check follows whatever
        // may still read one.
        for (const auto& fill : builder._linksByName) fill();
        for (const auto& step : builder._whenBuilt) step();
        RejectUnreadAttributes(root);
    } catch (...) {
        DestroyImmediate(builder._root);
        throw;
    }
    return builder._root;
}

void TemplateBuilder::BuildNode(const Element& element, Node& node) {
    node.SetLocalPosition(element.Get("pos", base::Vec2{}));
    node.SetLocalRotation(element.Get("rotation", 0.f));
    node.SetLocalScale(element.Get("scale", base::Vec2{1.f}));
    element.Read("tag", node._tag);
    element.Read("layer", node._layer);

    // Offers past this mark come from this node and those below it. CloseOffers cuts back to it,
    // so that siblings do not see them.
    const size_t outerOffers = _offers.size();
    AddComponents(element, node);
    AnswerHandlerRequests();
    for (const Element& child : element.children) {
        if (child.tag == kComponentTag || IsData(child)) continue;
        BuildNode(child, *Node::Make(NodeNameOf(child), &node, child.Get("active", true)));
    }
    // Comes after the children, so when both bind the same name, a child gets the free link before
    // its parent.
    FillLinks(element, node);
    CloseOffers(outerOffers);
}

// Scripts come last, so that what they drive has woken and been enabled before them.
void TemplateBuilder::AddComponents(const Element& element, Node& node) {
    if (element.tag != "Node" && element.tag != "Scene") {
        AddComponent(KindNamed(element.tag, element), element, node).SetEnabled(element.Get("enabled", true));
    }
    for (const Element& child : element.children) {
        if (child.tag != kComponentTag) continue;
        const ComponentKind& kind = KindNamed(child.Require<std::string>("type"), child);
        AddComponent(kind, child, node).SetEnabled(child.Get("enabled", true));
    }
    // These read the same element as the node and are not given an enabled state here, unlike the
    // two forms above.
    for (const std::string_view name : WordsOf(element, "component")) {
        AddComponent(KindNamed(name, element), element, node);
    }
}

Component& TemplateBuilder::AddComponent(const ComponentKind& kind, const Element& element, Node& node) {
    Component& component = node.Attach(kind);
    // Pushed before Bind runs, because OfferOf finds a component by its entry here.
    _offers.push_back({&component, &element});
    Binder binder(*this, component, element);
    try {
        component.Bind(binder);
    } catch (const TemplateError&) {
        throw;
    } catch (...) {
        element.Fail(DescribeError(std::current_exception()));
    }
    return component;
}

void TemplateBuilder::AnswerHandlerRequests() {
    // Emptied first, so a request is answered at the node that made it and not again further down.
    for (const HandlerRequest& request : std::exchange(_handlerRequests, {})) {
        const auto answer = [&](const Offer& offer) {
            const auto handler = std::ranges::find_if(offer.handlers, [&](auto& h) { return h.first == request.name; });
            if (handler == offer.handlers.end()) return false;
            request.accept(
                [owner = Ref<Component>(offer.component), call = handler->second](std::string_view argument) {
                    if (owner) call(argument);
                });
            return true;
        };
        // The search does the work and stops at the first offer that accepts. It has to stay left
        // of the test for Required, or optional requests would go unanswered.
        if (std::none_of(_offers.rbegin(), _offers.rend(), answer) && request.need == Binder::Need::Required) {
            request.element->Fail(fmt::format("no component here or above has a handler '{}'", request.name));
        }
    }
}

void TemplateBuilder::FillLinks(const Element& element, Node& node) {
    for (const std::string_view name : WordsOf(element, "bind")) {
        const auto fill = [&](Offer& offer) { return TryFill(offer, name, element, node); };
        if (std::none_of(_offers.rbegin(), _offers.rend(), fill)) {
            element.Fail(fmt::format("no component here or above has a free link '{}'", name));
        }
    }
    // A component element makes no node of its own, so its bind links the node it sits in.
    for (const Element& child : element.children) {
        if (child.tag == kComponentTag && child.Find("bind")) FillLinks(child, node);
    }
}

// A name is "link", or "Class.link" to pass over a nearer component with a link of that name.
bool TemplateBuilder::TryFill(Offer& offer, std::string_view name, const Element& element, Node& node) {
    if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
        // For "Door.handle", a component of another class declines and the search moves outward,
        // while Door goes on to look for "handle".
        if (name.substr(0, dot) != offer.component->TypeName()) return false;
        name.remove_prefix(dot + 1);
    }
    for (Link& link : offer.links) {
        // A filled link is passed over, so a second bind of the same name goes to the next free
        // one, further out if need be.
        if (link.field.name != name || link.isFilled) continue;
        Assign(link.field, node, element);
        // A Many link stays open for further nodes.
        link.isFilled = link.field.arity != Binder::Arity::Many;
        return true;
    }
    return false;
}

// The nearest node of each name: below the owner, else below its parent, and so on.
void TemplateBuilder::FillByName(const Binder::LinkField& link, const std::string& nodeNames, const Element& element,
                                 Node& owner) {
    for (const std::string_view name : SplitWords(nodeNames)) {
        Ref<Node> target;
        // Stops above the template's root, so a name is not sought in whatever surrounds the
        // instance.
        for (Node* scope = &owner; !target && scope != _root->_parent; scope = scope->_parent) {
            target = scope->Name() == name ? scope : scope->FindDescendant(name);
        }
        if (!target) element.Fail(fmt::format("there is no node '{}' for the link '{}'", name, link.name));
        Assign(link, *target, element);
    }
}

// By now the node and all below it are built, so a link of arity One that is still empty has had
// its last chance. Other arities may stay empty.
void TemplateBuilder::CloseOffers(size_t keep) {
    for (; _offers.size() > keep; _offers.pop_back()) {
        const Offer& offer = _offers.back();
        for (const Link& link : offer.links) {
            if (link.isFilled || link.field.arity != Binder::Arity::One) continue;
            offer.element->Fail(
                fmt::format("{} needs an element with bind=\"{}\"", offer.component->TypeName(), link.field.name));
        }
    }
}

// The component's offer must still be on the stack, as the result is used without a test for the
// end.
TemplateBuilder::Offer& TemplateBuilder::OfferOf(const Component& component) {
    return *std::find_if(_offers.rbegin(), _offers.rend(), [&](const Offer& o) { return o.component == &component; });
}

bool TemplateBuilder::IsData(const Element& element) const {
    // Matched by address, so another element with the same content is not taken for data.
    return std::ranges::find(_data, &element) != _data.end();
}

}  // namespace engine
