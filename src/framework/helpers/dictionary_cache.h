// A map that fills itself on demand, and the registry through which every cache in use is cleared at once.
#pragma once

#include <unordered_map>

#include "base/format.h"
#include "base/log.h"

namespace framework {

class IClearable {
public:
    virtual void Clear() = 0;

protected:
    IClearable() = default;
    IClearable(const IClearable&) = delete;
    IClearable& operator=(const IClearable&) = delete;
    /// Leaves the registry.
    ~IClearable();
};

namespace DictionaryCacheHandler {
void AddClearable(IClearable& clearable);
/// Clears in the order of registration. The entries stay registered.
void ClearAll();
}  // namespace DictionaryCacheHandler

/// `Value` is something that can be none: a pointer, a `Ref`, an optional.
template <class Key, class Value>
class DictionaryCache final : public IClearable {
public:
    const std::unordered_map<Key, Value>& Cache() const { return _cache; }

    /// A factory that gives none leaves nothing behind, and is asked again the next time.
    template <class Factory>
    Value TryGetValue(const Key& key, Factory&& cacheFunc) {
        if (!_isInited) DictionaryCacheHandler::AddClearable(*this);
        _isInited = true;
        if (const auto found = _cache.find(key); found != _cache.end()) return found->second;

        Value value = cacheFunc();
        if (value) {
            _cache.insert_or_assign(key, value);
        } else {
            base::LogError(base::Format("Cache Fail : return null. Key: {0} Type : {1}", key, "T"));
        }
        return value;
    }

    void Clear() override {
        _cache.clear();
        _isInited = false;
    }

private:
    std::unordered_map<Key, Value> _cache;
    bool _isInited = false;
};

}  // namespace framework
