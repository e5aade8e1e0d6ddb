/*
 * Collects what components declare while a template is built: handlers they offer, handlers their
 * signals ask for, links, data elements and later steps. Little is settled here, since a name may
 * belong to something not yet built. Requests are queued in the template builder, together with
 * callbacks that finish the connection once the target is known.
 */
#include "engine/scene/binder.h"

#include <fmt/format.h>

#include "engine/scene/template_builder.h"

namespace engine {
namespace {

// The attribute is "Handler", which passes on the event's value, or "Handler(argument)".
template <class... Value>
void ConnectSignal(Binder& binder, std::string_view name, Event<Value...>& event) {
    const std::string* attribute = binder.GetElement().Find(name);
    // A signal that the element does not mention stays unconnected, which is no error.
    if (!attribute) return;
    const size_t bracket = attribute->find('(');
    std::optional<std::string> fixed;
    if (bracket != std::string::npos) {
        if (!attribute->ends_with(')')) binder.GetElement().FailToParse(name, "handler");
        // Cuts out what lies between the brackets: for "Buy(3)" the bracket is at 3 and the length
        // is 6, so it takes 6 - 3 - 2 = 1 character from position 4. "Close()" gives an empty
        // argument, which still replaces the event's value.
        fixed = attribute->substr(bracket + 1, attribute->size() - bracket - 2);
    }
    // The event is captured by reference, so it has to stay in place until the handler is found.
    // The argument is copied, as the listener lives on after this call.
    binder.FindHandler(attribute->substr(0, bracket), [&event, fixed](HandlerCall call) {
        event.AddListener(
            [call, fixed](Value... value) { call(fixed ? *fixed : (std::string() + ... + fmt::to_string(value))); });
    });
}

}  // namespace

void Binder::Handler(std::string_view name, std::function<void()> action) {
    // The argument is dropped, so an action without parameters can answer a signal that carries a
    // value.
    AddHandler(name, [action = std::move(action)](std::string_view) { action(); });
}

void Binder::Signal(std::string_view name, Event<>& event) {
    ConnectSignal(*this, name, event);
}

void Binder::Signal(std::string_view name, Event<bool>& event) {
    ConnectSignal(*this, name, event);
}

void Binder::Signal(std::string_view name, Event<int>& event) {
    ConnectSignal(*this, name, event);
}

void Binder::Signal(std::string_view name, Event<float>& event) {
    ConnectSignal(*this, name, event);
}

void Binder::Signal(std::string_view name, Event<const std::string&>& event) {
    ConnectSignal(*this, name, event);
}

void Binder::FindHandler(std::string_view handler, std::function<void(HandlerCall)> accept, Need need) {
    _builder._handlerRequests.push_back({std::string(handler), &_element, std::move(accept), need});
}

// Looks at direct children only. The matches are also noted in the builder as claimed, and the
// returned pointers lead into the element itself, so they last only as long as its children do.
std::vector<const Element*> Binder::Data(std::string_view tag) {
    std::vector<const Element*> claimed;
    for (const Element& child : _element.children) {
        if (child.tag == tag) claimed.push_back(&child);
    }
    _builder._data.insert(_builder._data.end(), claimed.begin(), claimed.end());
    return claimed;
}

void Binder::WhenBuilt(std::function<void()> step) {
    _builder._whenBuilt.push_back(std::move(step));
}

void Binder::AddLink(const LinkField& link) {
    // An attribute such as "link.target" names the nodes outright and is looked up in a later
    // step. Without it, the link is put among the component's offers.
    const std::string* nodeNames = _element.Find(fmt::format("link.{}", link.name));
    if (!nodeNames) {
        _builder.OfferOf(_component).links.push_back({link});
        return;
    }
    // The link is copied, but the names and the element are held by address, so the element must
    // outlive this step.
    _builder._linksByName.push_back(
        [&builder = _builder, link, nodeNames, &element = _element, node = _component.GetNode()] {
            builder.FillByName(link, *nodeNames, element, *node);
        });
}

void Binder::AddHandler(std::string_view name, HandlerCall call) {
    // In front, so that a class can replace a handler of its base.
    auto& handlers = _builder.OfferOf(_component).handlers;
    handlers.emplace(handlers.begin(), name, std::move(call));
}

Component& Binder::AddSibling(const ComponentKind& kind) {
    // The new component goes on the same node and is given the same element as the one being
    // bound.
    return _builder.AddComponent(kind, _element, *_component.GetNode());
}

}  // namespace engine
