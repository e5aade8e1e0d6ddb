// Set-like operations on short lists, shuffling, and insert-or-change for maps of any kind.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/format.h"
#include "base/random.h"

namespace framework {

namespace ListExtension {

/// False when the list already held the element.
template <class T>
bool AddUnique(std::vector<T>& list, const std::type_identity_t<T>& element) {
    if (std::find(list.begin(), list.end(), element) != list.end()) return false;
    list.push_back(element);
    return true;
}

/// Removes the first occurrence only.
template <class T>
bool TryRemove(std::vector<T>& list, const std::type_identity_t<T>& element) {
    const auto found = std::find(list.begin(), list.end(), element);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// Removes one occurrence for each entry of `listElement`, which is a copy because it may be `list` itself.
template <class T>
bool RemoveRange(std::vector<T>& list, std::vector<T> listElement) {
    for (const T& element : listElement) TryRemove(list, element);
    return true;
}

template <class T>
T GetPrev(const std::vector<T>& list, const std::type_identity_t<T>& element) {
    const auto found = std::find(list.begin(), list.end(), element);
    return found == list.begin() || found == list.end() ? T{} : *(found - 1);
}

/// An element that is not in the list stands before its start.
template <class T>
T GetNext(const std::vector<T>& list, const std::type_identity_t<T>& element) {
    const auto found = std::find(list.begin(), list.end(), element);
    const auto next = found == list.end() ? list.begin() : found + 1;
    return next == list.end() ? T{} : *next;
}

/// The elements' texts with `prefix` between them.
template <class List>
std::string MakeListString(const List& inputs, std::string_view prefix) {
    std::string text;
    std::string_view separator;
    for (const auto& input : inputs) {
        text.append(separator).append(base::Format("{0}", input));
        separator = prefix;
    }
    return text;
}

/// A random order that is drawn one element at a time while it is walked, so that taking a few of many is cheap. Every
/// walk gives a new order. It owns its elements and its generator.
template <class T>
class Shuffled {
public:
    class Iterator {
    public:
        explicit Iterator(Shuffled& owner) : _rng(&owner._rng), _buffer(owner._source) { Draw(); }

        const T& operator*() const { return _buffer[_index]; }
        bool operator==(std::default_sentinel_t) const { return _index == Count(); }
        Iterator& operator++() {
            ++_index;
            Draw();
            return *this;
        }

    private:
        int Count() const { return static_cast<int>(_buffer.size()); }
        void Draw() {
            if (_index < Count()) std::swap(_buffer[_index], _buffer[_rng->Range(_index, Count())]);
        }

        base::Random* _rng;
        std::vector<T> _buffer;
        int _index = 0;
    };

    Shuffled(std::vector<T> source, base::Random rng) : _source(std::move(source)), _rng(rng) {}

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    /// The first `count` elements of a new order, or all when there are fewer.
    std::vector<T> Take(std::size_t count) {
        std::vector<T> taken;
        for (Iterator it = begin(); it != end() && taken.size() < count; ++it) taken.push_back(*it);
        return taken;
    }
    std::vector<T> ToList() { return Take(_source.size()); }

private:
    std::vector<T> _source;
    base::Random _rng;
};

/// A new generator, seeded from the game's random source.
base::Random NewGenerator();

template <class Sequence>
auto Shuffle(const Sequence& source, base::Random rng = NewGenerator()) {
    return Shuffled(std::vector(std::begin(source), std::end(source)), rng);
}

/// The same seed and source give the same order on every machine.
template <class Sequence>
auto ShuffleSeed(const Sequence& source, int seed) {
    return Shuffle(source, base::Random(static_cast<uint64_t>(seed)));
}

}  // namespace ListExtension

namespace DictionaryExtension {

template <class Map>
void InsertOrUpdate(Map& dic, const typename Map::key_type& key, typename Map::mapped_type value) {
    dic[key] = std::move(value);
}

/// Totals numbers, and records such as `StatValue` that have a sum of their own. Other value types do not compile.
template <class Map, class Value = typename Map::mapped_type>
    requires(!std::is_convertible_v<Value, std::string_view>)
void InsertOrAdd(Map& dic, const typename Map::key_type& key, const std::type_identity_t<Value>& value) {
    const bool isNew = !dic.contains(key);
    Value& stored = dic[key];
    stored = isNew ? value : stored + value;
}

}  // namespace DictionaryExtension

namespace Utils {

template <class List>
bool IsIndexInRange(const List& list, int64_t index) {
    return index >= 0 && index < std::distance(std::begin(list), std::end(list));
}

}  // namespace Utils

}  // namespace framework
