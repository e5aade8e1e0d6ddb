#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/binder.h"

namespace engine {

/// Turns one expanded template into nodes and components, and ties their links and signals. Internal to the engine.
class TemplateBuilder {
public:
    /// The root is left inactive. On a fault nothing is left behind.
    static Ref<Node> Build(const Element& root, Node* parent);

private:
    friend Binder;

    struct Link {
        Binder::LinkField field;
        bool isFilled = false;
    };

    /// What one component has offered to its element and the elements below.
    struct Offer {
        Component* component;
        const Element* element;
        std::vector<Link> links;
        std::vector<std::pair<std::string_view, HandlerCall>> handlers;
    };

    struct HandlerRequest {
        std::string name;
        const Element* element;
        std::function<void(HandlerCall)> accept;
        Binder::Need need;
    };

    void BuildNode(const Element& element, Node& node);
    void AddComponents(const Element& element, Node& node);
    Component& AddComponent(const ComponentKind& kind, const Element& element, Node& node);
    void AnswerHandlerRequests();
    void FillLinks(const Element& element, Node& node);
    bool TryFill(Offer& offer, std::string_view name, const Element& element, Node& node);
    void FillByName(const Binder::LinkField& link, const std::string& nodeNames, const Element& element, Node& owner);
    void CloseOffers(size_t keep);
    Offer& OfferOf(const Component& component);
    bool IsData(const Element& element) const;

    Node* _root = nullptr;
    /// Of the components on the node being built and on those above it, outermost first.
    std::deque<Offer> _offers;
    std::vector<HandlerRequest> _handlerRequests;
    std::vector<const Element*> _data;
    std::vector<std::function<void()>> _linksByName;
    std::vector<std::function<void()>> _whenBuilt;
};

}  // namespace engine
