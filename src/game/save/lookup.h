// Searches in the short lists that the save is made of.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace game {

bool Contains(const auto& list, const auto& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The first record whose member has the value, or null. It lasts until the list changes.
template <class List, class Record, class Member>
    requires std::same_as<typename List::value_type, Record>
auto FindBy(List& list, Member Record::* member, const auto& value) -> decltype(&list[0]) {
    for (auto& record : list) {
        if (record.*member == value) return &record;
    }
    return nullptr;
}

template <class Record>
std::shared_ptr<Record> FindBy(const std::vector<std::shared_ptr<Record>>& list, auto member, const auto& value) {
    for (const auto& record : list) {
        if ((*record).*member == value) return record;
    }
    return nullptr;
}

/// A map's pointer under the key, or null.
template <class Map>
Map::mapped_type FindShared(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

/// The highest value of a column; 0 without rows.
int MaxOf(const auto& rows, auto column) {
    int highest = 0;
    for (const auto& row : rows) highest = std::max(highest, std::invoke(column, row));
    return highest;
}

}  // namespace game
