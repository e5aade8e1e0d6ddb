// The children of a node, in their order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

class Node;

/// A list that keeps room at both ends. The children of a large parent mostly leave near one end: short-lived ones
/// from the back, and from the front a pool's resting instances (the longest rested first) and effects that were
/// started together. So a child that leaves closes the gap from the nearer end, and one that leaves the front moves
/// nothing at all, where a plain array would move all that follow it. Iterators are pointers; as with a vector, a
/// change of the list ends what was taken of it before.
class ChildList {
public:
    ChildList() = default;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList() { delete[] _slots; }

    Node* const* begin() const { return _slots + _first; }
    Node* const* end() const { return _slots + _end; }
    std::size_t size() const { return _end - _first; }
    bool empty() const { return _first == _end; }
    Node* operator[](std::size_t index) const { return _slots[_first + index]; }
    Node* back() const { return _slots[_end - 1]; }
    operator std::span<Node* const>() const { return {begin(), size()}; }

    void PushBack(Node* child);
    /// Moves the shorter run of those before it and those after it.
    void EraseAt(std::size_t index);
    /// Before the child at `index`, or last for an index of size().
    void InsertAt(std::size_t index, Node* child);

private:
    /// Makes room for one more at the back.
    void MakeRoomAtBack();

    Node** _slots = nullptr;
    uint32_t _first = 0;
    uint32_t _end = 0;
    uint32_t _capacity = 0;
};

}  // namespace engine
