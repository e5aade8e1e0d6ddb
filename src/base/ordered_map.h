// A map that iterates in insertion order, for wherever the order shows: on screen, in a save, on the wire.
// It reads like std::map. References and iterators stay valid until their own entry is erased.
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace base {

// Keeps the entries in a list, which fixes their order, and an index from each key to its list
// iterator, which finds them in logarithmic time. List nodes do not move, so those iterators
// survive insertions, swaps and the erasure of other entries. Both containers must hold the same
// keys: insertions all end in try_emplace, and erase and clear change the two together. The index
// compares with std::less<>, so a lookup may use another type that compares with Key.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = std::list<value_type>::iterator;
    using const_iterator = std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // A key listed twice keeps its first place but takes its last value: {a, 1}, {b, 2}, {a, 3}
    // iterates as a = 3, b = 2.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) insert_or_assign(key, value);
    }
    // Adds entry by entry, since a copied index would hold iterators into the other map's list.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) try_emplace(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    // The parameter is already a separate map, so self-assignment needs no check. Swapped lists
    // keep their iterators valid, so each index still fits its list.
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool contains(const auto& key) const { return _index.contains(key); }
    iterator find(const auto& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    const_iterator find(const auto& key) const { return const_cast<OrderedMap*>(this)->find(key); }

    /// The key's value, or null.
    Value* Find(const auto& key) {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }
    const Value* Find(const auto& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    Value GetOr(const auto& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& at(const auto& key) {
        if (Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map.");
    }
    const Value& at(const auto& key) const { return const_cast<OrderedMap*>(this)->at(key); }
    // A missing key is added at the end with a value-initialised Value, so a number starts at 0.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // The arguments are forwarded only past this line, so an existing key leaves them unmoved.
        if (const auto found = find(key); found != end()) return {found, false};
        const auto added = _entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Args>(args)...));
        _index.emplace(key, added);
        return {added, true};
    }
    std::pair<iterator, bool> emplace(const Key& key, Value value) { return try_emplace(key, std::move(value)); }

    /// A key that is already there keeps its place in the order.
    std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
        const auto found = find(key);
        if (found == end()) return try_emplace(key, std::move(value));
        found->second = std::move(value);
        return {found, false};
    }

    iterator erase(const_iterator entry) {
        // The index goes first, as the key is read from the entry that the next line frees.
        _index.erase(entry->first);
        return _entries.erase(entry);
    }
    std::size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) return 0;
        erase(found);
        return 1;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::list<value_type> _entries;
    std::map<Key, iterator, std::less<>> _index;
};

}  // namespace base
