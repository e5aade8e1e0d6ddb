// An array in order that keeps room at both ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace base {

/// For lists whose members mostly leave near one end or the other: a node's children (short-lived ones leave from
/// the back, a pool's resting instances and effects started together from the front) and the units on a field (the
/// oldest die first). A member that leaves closes the gap from the nearer end, so one that leaves the front moves
/// nothing, where a vector would move all that follow it. Iterators are pointers, and as with a vector a change of
/// the list ends what was taken of it before. Members are copied as bytes, and the slots they leave keep the bytes.
template <class T>
class TwoEndedArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    TwoEndedArray() = default;
    TwoEndedArray(const TwoEndedArray& other) {
        if (other.empty()) return;
        Reserve(other.size());
        std::memcpy(_slots, other.begin(), other.size() * sizeof(T));
        _end = static_cast<uint32_t>(other.size());
    }
    TwoEndedArray(TwoEndedArray&& other) noexcept
        : _slots(std::exchange(other._slots, nullptr)),
          _first(std::exchange(other._first, 0)),
          _end(std::exchange(other._end, 0)),
          _capacity(std::exchange(other._capacity, 0)) {}
    TwoEndedArray& operator=(TwoEndedArray other) noexcept {
        std::swap(_slots, other._slots);
        std::swap(_first, other._first);
        std::swap(_end, other._end);
        std::swap(_capacity, other._capacity);
        return *this;
    }
    ~TwoEndedArray() { delete[] _slots; }

    T* begin() { return _slots + _first; }
    T* end() { return _slots + _end; }
    const T* begin() const { return _slots + _first; }
    const T* end() const { return _slots + _end; }
    std::size_t size() const { return _end - _first; }
    bool empty() const { return _first == _end; }
    T& operator[](std::size_t index) { return _slots[_first + index]; }
    const T& operator[](std::size_t index) const { return _slots[_first + index]; }
    const T& front() const { return _slots[_first]; }
    const T& back() const { return _slots[_end - 1]; }
    operator std::span<const T>() const { return {begin(), size()}; }
    void clear() { _first = _end = 0; }

    friend bool operator==(const TwoEndedArray& list, std::span<const T> other) {
        return std::equal(list.begin(), list.end(), other.begin(), other.end());
    }

    void PushBack(const T& member) {
        if (_end == _capacity) MakeRoomAtBack();
        _slots[_end++] = member;
    }

    /// The place of a member that `isIt` takes, or size(): looked for from both ends at once, as members leave near the
    /// ends more often than from the middle, and eight at a time from each, a test and no jump for each member. Of
    /// several, one in the first block of eight from either end that holds one.
    template <class Test>
    std::size_t FindFromBothEnds(Test isIt) const {
        constexpr std::size_t kBlock = 8;
        const T* const members = begin();
        // What is still to be searched.
        std::size_t low = 0;
        std::size_t high = size();
        while (high - low >= 2 * kBlock) {
            bool isInLow = false;
            bool isInHigh = false;
            for (std::size_t i = 0; i < kBlock; ++i) {
                isInLow |= isIt(members[low + i]);
                isInHigh |= isIt(members[high - kBlock + i]);
            }
            if (isInLow) {
                high = low + kBlock;
                break;
            }
            if (isInHigh) {
                low = high - kBlock;
                break;
            }
            low += kBlock;
            high -= kBlock;
        }
        for (; low < high; ++low) {
            if (isIt(members[low])) return low;
        }
        return size();
    }

    /// Before the member at `index`, or last for an index of size().
    void InsertAt(std::size_t index, const T& member) {
        if (_first > 0 && index < size() / 2) {
            std::memmove(static_cast<void*>(_slots + _first - 1), _slots + _first, index * sizeof(T));
            --_first;
        } else {
            if (_end == _capacity) MakeRoomAtBack();
            T* const at = _slots + _first + index;
            std::memmove(static_cast<void*>(at + 1), at, (size() - index) * sizeof(T));
            ++_end;
        }
        _slots[_first + index] = member;
    }

    /// Moves the shorter run of those before it and those after it.
    void EraseAt(std::size_t index) {
        T* const at = _slots + _first + index;
        if (index < size() / 2) {
            std::memmove(static_cast<void*>(_slots + _first + 1), _slots + _first, index * sizeof(T));
            ++_first;
        } else {
            std::memmove(static_cast<void*>(at), at + 1, (size() - index - 1) * sizeof(T));
            --_end;
        }
        if (_first == _end) clear();
    }

private:
    /// Makes room for one more at the back.
    void MakeRoomAtBack() {
        const uint32_t count = _end - _first;
        // Where the room left at the front is a quarter of what the list holds or more, the list slides down into it:
        // each slide follows at least that many leaves from the front, so it costs at most four moves for each.
        if (_first > 0 && uint64_t{_first} * 4 >= count) {
            std::memmove(static_cast<void*>(_slots), _slots + _first, count * sizeof(T));
            _first = 0;
            _end = count;
            return;
        }
        if (_capacity > UINT32_MAX / 2) throw std::length_error("a list too long");
        Reserve(std::max<uint32_t>(4, _capacity * 2));
    }

    /// Moves the members to the start of a new block of this many slots.
    void Reserve(std::size_t capacity) {
        T* const slots = new T[capacity];
        const std::size_t count = size();
        if (count > 0) std::memcpy(static_cast<void*>(slots), begin(), count * sizeof(T));
        delete[] _slots;
        _slots = slots;
        _capacity = static_cast<uint32_t>(capacity);
        _first = 0;
        _end = static_cast<uint32_t>(count);
    }

    T* _slots = nullptr;
    uint32_t _first = 0;
    uint32_t _end = 0;
    uint32_t _capacity = 0;
};

}  // namespace base
