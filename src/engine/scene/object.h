#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/type_name.h"

namespace engine {

/// Thrown on using a Ref that reads as none. The nearest callback, task or routine logs it.
class NullReference : public std::logic_error {
public:
    using logic_error::logic_error;
};

namespace detail {

/// The process-wide table that every Ref consults: for each place, the instance id of the object that is alive there,
/// or -1. What else the table keeps of a place lies elsewhere, so that a line of the cache holds sixteen places.
extern constinit int32_t* g_livingIds;

[[noreturn]] void ThrowNullReference(std::string_view typeName);

}  // namespace detail

/// Anything that others can remember through a Ref: nodes, components, and plain classes that derive from it.
///
/// Objects made by the engine (see Create) end through Destroy, and their memory stays to the end of the frame and for
/// as long as one of their tasks waits. An Object may also be a member or a local; its destructor then ends it.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Never 0, never reused, and rising in the order of creation.
    int InstanceId() const { return _id; }
    bool IsDestroyed() const { return detail::g_livingIds[_slot] != _id; }

protected:
    /// The last call that the object gets. Refs to it still work during it.
    virtual void OnDestroy() {}

private:
    template <class>
    friend class Ref;
    friend class Pin;
    friend class Lifetimes;

    /// Runs the object's last callbacks and takes it out of whatever it is part of.
    virtual void TearDown();

    uint32_t _slot;
    int32_t _id;
    bool _isEngineOwned = false;
    bool _isEnding = false;
};

/// How an object is remembered. Reads as none once the object is destroyed; using a none throws NullReference.
///
/// It owns nothing and is as cheap to copy as a pointer. T is an Object or an interface that an Object implements, and
/// may be incomplete where the Ref is only stored. Refs compare and sort by their objects' order of creation.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    Ref(T* target) {
        const Object* object = nullptr;
        if constexpr (std::derived_from<T, Object>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (object) *this = Ref(target, object->_slot, object->_id);
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get(), other._slot, other._id) {}

    explicit operator bool() const { return detail::g_livingIds[_slot] == _id; }
    /// Starts to fetch what the test above and a use of the object read, for a loop over many that has other work to
    /// do first. It changes nothing, and is harmless for a destroyed object.
    void Prefetch() const {
        __builtin_prefetch(&detail::g_livingIds[_slot]);
        __builtin_prefetch(_target);
    }
    /// Null when none.
    T* Get() const { return *this ? _target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) detail::ThrowNullReference(base::TypeName<T>());
        return _target;
    }

    /// The same object as another class or interface; none if it is no such thing.
    template <class U>
    Ref<U> As() const {
        U* other = dynamic_cast<U*>(Get());
        return other ? Ref<U>(other, _slot, _id) : Ref<U>();
    }

    /// The object's instance id, also after its end. 0 for a Ref that never had an object.
    int Id() const { return _id; }

    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* target) const { return Get() == target; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id == other._id;
    }
    std::strong_ordering operator<=>(const Ref& other) const { return _id <=> other._id; }

private:
    template <class>
    friend class Ref;

    Ref(T* target, uint32_t slot, int32_t id) : _target(target), _slot(slot), _id(id) {}

    T* _target = nullptr;
    uint32_t _slot = 0;
    int32_t _id = 0;
};

/// Keeps the memory of an engine-owned object, destroyed or not. Tasks hold one on the object they are a member of.
class Pin {
public:
    Pin() = default;
    explicit Pin(const Object& object);
    Pin(Pin&& other) noexcept : _slot(std::exchange(other._slot, 0)) {}
    Pin& operator=(Pin&& other) noexcept {
        std::swap(_slot, other._slot);
        return *this;
    }
    ~Pin();

private:
    uint32_t _slot = 0;
};

namespace detail {
void Adopt(Object* object);
}

/// Makes an object that is no part of a scene and lives until Destroy, or until the engine ends.
template <std::derived_from<Object> T, class... Args>
Ref<T> Create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    detail::Adopt(object);
    return object;
}

/// Destroys the object at the end of the frame, or of the frame in which `delay` scaled seconds have passed. A node
/// takes its components and children with it. None is ignored.
void Destroy(Ref<Object> object, float delay = 0.f);
/// Destroys it inside this call. Its memory still stays to the end of the frame.
void DestroyImmediate(Ref<Object> object);

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const noexcept { return static_cast<size_t>(ref.Id()); }
};
