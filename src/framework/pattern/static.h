// A static variable that starts afresh with every engine, so that one game leaves nothing to the next in its process.
//
//     static inline framework::Static<int> s_openCount;         *s_openCount += 1;
//     static inline framework::Static<bool> IsEnabled{true};    IsEnabled = false;
//     static inline framework::Static<engine::Event<>> OnWin;   OnWin->Dispatch();
//
// A plain static `Ref` needs none of this: it reads as none once its object is gone.
#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace framework {

class StaticBase {
protected:
    constexpr StaticBase() = default;
    StaticBase(const StaticBase&) = delete;
    ~StaticBase() = default;

    void ResetWithEngine() {
        if (!_isEnlisted) Enlist();
    }

private:
    struct Registry;

    void Enlist();
    virtual void Reset() = 0;

    bool _isEnlisted = false;
};

template <class T>
class Static final : StaticBase {
public:
    constexpr Static() = default;
    constexpr explicit Static(T initial)
        requires std::is_trivially_copyable_v<T>
        : _initial(std::move(initial)) {}

    T& operator*() {
        ResetWithEngine();
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (!_value) _value = _initial;
        }
        return _value ? *_value : _value.emplace();
    }
    T* operator->() { return &**this; }
    operator T&() { return **this; }
    Static& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

private:
    void Reset() override { _value.reset(); }

    std::optional<T> _initial;
    std::optional<T> _value;
};

}  // namespace framework
