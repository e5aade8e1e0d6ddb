#include "engine/scene/child_list.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

void ChildList::PushBack(Node* child) {
    if (_end == _capacity) MakeRoomAtBack();
    _slots[_end++] = child;
}

void ChildList::EraseAt(std::size_t index) {
    Node** const at = _slots + _first + index;
    if (index < size() / 2) {
        std::memmove(_slots + _first + 1, _slots + _first, index * sizeof(Node*));
        ++_first;
    } else {
        std::memmove(at, at + 1, (size() - index - 1) * sizeof(Node*));
        --_end;
    }
    if (_first == _end) _first = _end = 0;
}

void ChildList::InsertAt(std::size_t index, Node* child) {
    if (_first > 0 && index < size() / 2) {
        std::memmove(_slots + _first - 1, _slots + _first, index * sizeof(Node*));
        --_first;
        _slots[_first + index] = child;
        return;
    }
    if (_end == _capacity) MakeRoomAtBack();
    Node** const at = _slots + _first + index;
    std::memmove(at + 1, at, (size() - index) * sizeof(Node*));
    *at = child;
    ++_end;
}

void ChildList::MakeRoomAtBack() {
    const uint32_t count = _end - _first;
    // Where the room left at the front is a quarter of what the list holds or more, the list slides down into it:
    // each slide follows at least that many leaves from the front, so it costs at most four moves for each.
    if (_first > 0 && uint64_t{_first} * 4 >= count) {
        std::memmove(_slots, _slots + _first, count * sizeof(Node*));
        _first = 0;
        _end = count;
        return;
    }
    if (_capacity > UINT32_MAX / 2) throw std::length_error("a node with too many children");
    const uint32_t capacity = std::max<uint32_t>(4, _capacity * 2);
    Node** const slots = new Node*[capacity];
    if (count > 0) std::memcpy(slots, _slots + _first, count * sizeof(Node*));
    delete[] _slots;
    _slots = slots;
    _capacity = capacity;
    _first = 0;
    _end = count;
}

}  // namespace engine
