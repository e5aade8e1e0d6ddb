#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <source_location>
#include <tuple>
#include <type_traits>

#include "engine/scene/object.h"

namespace engine {

/// The part of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase();
    ~EventBase();
    /// Listeners stay with the event they were added to: a copy starts with none.
    EventBase(const EventBase&) noexcept;
    EventBase& operator=(const EventBase&) noexcept { return *this; }

    /// Removes every method and lambda that was added with this owner.
    template <class Owner>
    void RemoveListeners(Owner* owner) {
        RemoveAllOf(IdentityOf(owner));
    }
    void RemoveAllListeners();
    bool HasListeners() const;

protected:
    using Call = std::function<void(void* arguments)>;
    using Place = std::source_location;

    struct Identity {
        Ref<const Object> object;
        const void* plainOwner = nullptr;
        std::array<char, 16> method{};
    };

    template <class Owner>
    static Identity IdentityOf(Owner* owner) {
        if constexpr (std::derived_from<Owner, Object>) {
            return {.object = static_cast<const Object*>(owner)};
        } else {
            return {.plainOwner = owner};
        }
    }

    template <class Callable>
    static Identity WithMethod(Identity identity, const Callable& callable) {
        if constexpr (std::is_member_function_pointer_v<Callable> || std::is_pointer_v<Callable>) {
            std::memcpy(identity.method.data(), &callable, sizeof callable);
        }
        return identity;
    }

    void Add(const Identity& identity, Call call, Place place);
    void Remove(const Identity& identity);
    void Raise(void* arguments) const;

private:
    struct State;

    void RemoveAllOf(const Identity& owner);

    std::shared_ptr<State> _state;
};

/// Tells its listeners, in the order they were added, that something happened.
///
/// A listener is an (object, method) pair and is removed by that identity; adding one twice does nothing. It takes the
/// event's arguments or none. Dispatch survives whatever listeners do, the destruction of the event included. A
/// listener whose Object is destroyed is skipped, and one that throws is logged.
template <class... Args>
class Event : public EventBase {
public:
    /// `callable` is a method of the owner, or a lambda that lives no longer than the owner.
    template <class Owner, class Callable>
    void AddListener(Owner* owner, Callable callable, Place place = Place::current()) {
        const Identity identity = WithMethod(IdentityOf(owner), callable);
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Add(identity, [owner, callable](void* arguments) { Invoke(arguments, callable, owner); }, place);
        } else {
            Add(identity, [callable](void* arguments) mutable { Invoke(arguments, callable); }, place);
        }
    }

    /// A free function, or a lambda that stays until RemoveAllListeners.
    template <class Callable>
    void AddListener(Callable callable, Place place = Place::current()) {
        Add(WithMethod({}, callable), [callable](void* arguments) mutable { Invoke(arguments, callable); }, place);
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void RemoveListener(Owner* owner, Method method) {
        Remove(WithMethod(IdentityOf(owner), method));
    }

    template <class Function>
    void RemoveListener(Function* function) {
        Remove(WithMethod({}, function));
    }

    void Dispatch(Args... args) const {
        Arguments arguments(args...);
        Raise(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    // A listener may be a task, which is then left to run on its own.
    template <class Callable, class... Self>
    static void Invoke(void* arguments, Callable& callable, Self*... self) {
        if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Callable&, Self*..., Args&...>) {
            std::apply([&](Args&... args) { (void)std::invoke(callable, self..., args...); },
                       *static_cast<Arguments*>(arguments));
        } else {
            (void)std::invoke(callable, self...);
        }
    }
};

}  // namespace engine
