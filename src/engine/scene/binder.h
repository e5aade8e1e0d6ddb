#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "engine/scene/element.h"

/// Lets templates name a component class. Goes into its .cpp, inside its namespace.
#define QS_COMPONENT(Type) QS_COMPONENT_AS(Type, #Type)
#define QS_COMPONENT_AS(Type, name)                                          \
    [[maybe_unused]] static const bool QS_JOIN(kIsRegistered, __COUNTER__) = \
        ::engine::RegisterComponent(name, ::engine::detail::kKindOf<Type>)
#define QS_JOIN(a, b) QS_JOIN_EXPANDED(a, b)
#define QS_JOIN_EXPANDED(a, b) a##b

namespace engine {

class TemplateBuilder;

bool RegisterComponent(std::string_view name, const ComponentKind& kind);

/// What a handler is called with: the value of the signal, or the argument in `click="OnClickTab(2)"`, as text.
using HandlerCall = std::function<void(std::string_view argument)>;

/// What a component's Bind is given to tie it to the template element that it is made from. Names must be literals.
///
///     binder.Field("armDelay", _armDelay);                      <Node component="Mine" armDelay="0.4">
///     binder.Link("txtPrice", _txtPrice);                         <Text bind="txtPrice"/>
///     binder.Handler("OnClickBuy", &PopupRestock::OnClickBuy);    <Button click="OnClickBuy"/>
class Binder {
public:
    Binder(TemplateBuilder& builder, Component& component, const Element& element)
        : _builder(builder), _component(component), _element(element) {}

    const Element& GetElement() const { return _element; }

    /// Reads an attribute into the field, if the element has it.
    template <class T>
    bool Field(std::string_view name, T& field) {
        return _element.Read(name, field);
    }

    /// For an attribute that goes through a setter.
    template <class T>
    std::optional<T> Attribute(std::string_view name) {
        T value{};
        return _element.Read(name, value) ? std::optional(std::move(value)) : std::nullopt;
    }

    /// Filled by the element at or below this one that says `bind="name"`, or by `link.name="NodeName"` here,
    /// which reaches any node of the template. T is Node, a component class or an interface. Left empty, it is an
    /// error.
    template <class T>
    void Link(std::string_view name, Ref<T>& link) {
        AddLink({name, base::TypeName<T>(), &link, &AssignOne<T>, Arity::One});
    }

    template <class T>
    void OptionalLink(std::string_view name, Ref<T>& link) {
        AddLink({name, base::TypeName<T>(), &link, &AssignOne<T>, Arity::Optional});
    }

    /// Takes every element that says `bind="name"`, in order. May stay empty.
    template <class T>
    void Link(std::string_view name, std::vector<Ref<T>>& links) {
        AddLink({name, base::TypeName<T>(), &links, &AppendOne<T>, Arity::Many});
    }

    /// Offers a method, which may be a task, to the signals at or below this element.
    template <class Owner, class Result>
    void Handler(std::string_view name, Result (Owner::*method)()) {
        AddHandler(name, [owner = Self<Owner>(), method](std::string_view) { (void)(owner->*method)(); });
    }

    template <class Owner, class Result>
    void Handler(std::string_view name, Result (Owner::*method)() const) {
        AddHandler(name, [owner = Self<Owner>(), method](std::string_view) { (void)(owner->*method)(); });
    }

    template <class Owner, class Result, class Parameter>
    void Handler(std::string_view name, Result (Owner::*method)(Parameter)) {
        AddHandler(name, [owner = Self<Owner>(), method, name, &element = _element](std::string_view argument) {
            std::remove_cvref_t<Parameter> value{};
            if (!ParseAttribute(argument, value)) element.FailToParse(name, base::TypeName<Parameter>());
            (void)(owner->*method)(std::move(value));
        });
    }

    void Handler(std::string_view name, std::function<void()> action);

    /// Lets the attribute `name` send the event to a handler of the nearest component at or above this element.
    void Signal(std::string_view name, Event<>& event);
    void Signal(std::string_view name, Event<bool>& event);
    void Signal(std::string_view name, Event<int>& event);
    void Signal(std::string_view name, Event<float>& event);
    void Signal(std::string_view name, Event<const std::string&>& event);

    /// Finds a handler by name, as Signal does, once the node has all its components. `accept` gets a call that does
    /// nothing after the handler's component is destroyed. An optional handler that is not there is skipped.
    enum class Need { Required, Optional };
    void FindHandler(std::string_view handler, std::function<void(HandlerCall)> accept, Need need = Need::Required);

    /// Claims the child elements with this tag as the component's own data. They do not become nodes.
    std::vector<const Element*> Data(std::string_view tag);

    /// A component that this one needs on its node. If it is missing, it is added and bound to the same element.
    template <class T>
    Ref<T> Require() {
        const Ref<T> present = _component.GetComponent<T>();
        return present ? present : Ref<T>(static_cast<T*>(&AddSibling(detail::kKindOf<T>)));
    }

    /// Runs when the whole tree is built and linked, before anything wakes.
    void WhenBuilt(std::function<void()> step);

    enum class Arity { One, Optional, Many };
    struct LinkField {
        std::string_view name;
        std::string_view typeName;
        void* field;
        /// False when the node has nothing of the link's type.
        bool (*assign)(void* field, Node& target);
        Arity arity;
    };

private:
    template <class Owner>
    Owner* Self() const {
        return dynamic_cast<Owner*>(&_component);
    }

    template <class T>
    static bool AssignOne(void* field, Node& target) {
        Ref<T>& link = *static_cast<Ref<T>*>(field);
        if constexpr (std::same_as<T, Node>) {
            link = &target;
        } else {
            link = target.GetComponent<T>();
        }
        return static_cast<bool>(link);
    }

    template <class T>
    static bool AppendOne(void* field, Node& target) {
        return AssignOne<T>(&static_cast<std::vector<Ref<T>>*>(field)->emplace_back(), target);
    }

    void AddLink(const LinkField& link);
    void AddHandler(std::string_view name, HandlerCall call);
    Component& AddSibling(const ComponentKind& kind);

    TemplateBuilder& _builder;
    Component& _component;
    const Element& _element;
};

}  // namespace engine
