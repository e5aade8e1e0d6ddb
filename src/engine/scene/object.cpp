#include "engine/scene/object.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/async/errors.h"
#include "engine/async/time.h"
#include "engine/engine.h"
#include "engine/scene/lifetimes.h"

namespace engine {
namespace {

constexpr int32_t kNobody = -1;
constexpr detail::Slot kVacant{kNobody, 0, false};

// What a Ref that never had an object looks at, even before the table exists.
constinit detail::Slot g_noSlot = kVacant;

struct SlotTable {
    std::vector<detail::Slot> slots{kVacant};
    std::vector<Object*> engineOwned{nullptr};
    std::vector<uint32_t> vacant;
    int32_t lastId = 0;
};

// Never destroyed: a Ref in a static variable may be read at any time.
SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

uint32_t TakeSlot() {
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        table.slots.push_back(kVacant);
        table.engineOwned.push_back(nullptr);
        detail::g_slots = table.slots.data();
        return static_cast<uint32_t>(table.slots.size() - 1);
    }
    const uint32_t slot = table.vacant.back();
    table.vacant.pop_back();
    return slot;
}

void VacateIfUnused(uint32_t slot) {
    if (!detail::g_slots[slot].isOccupied && detail::g_slots[slot].pins == 0) Table().vacant.push_back(slot);
}

}  // namespace

constinit detail::Slot* detail::g_slots = &g_noSlot;

void detail::ThrowNullReference(std::string_view typeName) {
    throw NullReference(fmt::format("used a {} that is none or destroyed", typeName));
}

void detail::Adopt(Object* object) {
    Lifetimes::Adopt(object);
}

Object::Object() : _slot(TakeSlot()), _id(++Table().lastId) {
    detail::g_slots[_slot] = {_id, 0, true};
}

Object::~Object() {
    detail::g_slots[_slot].livingId = kNobody;
    detail::g_slots[_slot].isOccupied = false;
    Table().engineOwned[_slot] = nullptr;
    VacateIfUnused(_slot);
}

void Object::TearDown() {
    Guarded([this] { OnDestroy(); });
}

Pin::Pin(const Object& object) : _slot(object._slot) {
    ++detail::g_slots[_slot].pins;
}

Pin::~Pin() {
    if (_slot == 0) return;
    --detail::g_slots[_slot].pins;
    VacateIfUnused(_slot);
}

void Destroy(Ref<Object> object, float delay) {
    if (object) Engine::Service<Lifetimes>().EndLater(object, Time::Now() + delay);
}

void DestroyImmediate(Ref<Object> object) {
    if (object) Engine::Service<Lifetimes>().End(*object);
}

Lifetimes::~Lifetimes() {
    FreeUnpinned();
}

void Lifetimes::Adopt(Object* object) {
    object->_isEngineOwned = true;
    Table().engineOwned[object->_slot] = object;
}

void Lifetimes::End(Object& object) {
    if (std::exchange(object._isEnding, true)) return;
    object.TearDown();
    detail::g_slots[object._slot].livingId = kNobody;
    if (object._isEngineOwned) _ended.push_back(&object);
}

bool Lifetimes::EndAll() {
    std::vector<Ref<Object>> living;
    for (Object* object : Table().engineOwned) {
        if (object && !object->IsDestroyed()) living.push_back(object);
    }
    std::sort(living.begin(), living.end());
    for (const Ref<Object>& object : living) DestroyImmediate(object);
    return !living.empty();
}

void Lifetimes::FinishFrame() {
    // By index: the last callbacks of one object may condemn others.
    for (size_t i = 0; i < _condemned.size(); ++i) {
        if (_condemned[i].when <= Time::Now()) DestroyImmediate(_condemned[i].object);
    }
    std::erase_if(_condemned, [](const Condemned& entry) { return !entry.object; });
    FreeUnpinned();
}

void Lifetimes::FreeUnpinned() {
    // Freeing a routine unpins its component, and freeing that unpins its node.
    for (bool freedAny = true; freedAny;) {
        for (size_t i = 0; i < _ended.size(); ++i) {
            if (detail::g_slots[_ended[i]->_slot].pins == 0) delete std::exchange(_ended[i], nullptr);
        }
        freedAny = std::erase(_ended, nullptr) > 0;
    }
}

}  // namespace engine
