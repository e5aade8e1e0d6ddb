/*
 * Gives each object a slot and an id, and separates the end of an object from the freeing of its
 * memory. A slot's living id tells whether its object still lives, and its pin count tells whether
 * the memory may go. Destroy queues an object for FinishFrame and DestroyImmediate ends it at
 * once; both lead to End, which tears it down, clears the id and lists engine-owned objects for
 * FreeUnpinned.
 */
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

// Ids given to objects start at 1, so this matches none of them.
constexpr int32_t kNobody = -1;

/// The rest of what the table keeps of a place, beside its living id.
struct SlotUse {
    uint32_t pins : 31;
    uint32_t isOccupied : 1;
};

constexpr SlotUse kVacant{0, false};

// What a Ref that never had an object looks at, even before the table exists.
constinit int32_t g_nobody = kNobody;

// The first three lists run parallel, indexed by slot. Place 0 is filled from the start and never
// handed out, so it can stand for no object.
struct SlotTable {
    std::vector<int32_t> livingIds{kNobody};
    std::vector<SlotUse> uses{kVacant};
    std::vector<Object*> engineOwned{nullptr};
    std::vector<uint32_t> vacant;
    int32_t lastId = 0;
};

// Never destroyed: a Ref in a static variable may be read at any time.
SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

constinit SlotUse* g_uses = nullptr;

uint32_t TakeSlot() {
    SlotTable& table = Table();
    if (table.vacant.empty()) {
        table.livingIds.push_back(kNobody);
        table.uses.push_back(kVacant);
        table.engineOwned.push_back(nullptr);
        // Growing may move the arrays, so both cached pointers are taken again.
        detail::g_livingIds = table.livingIds.data();
        g_uses = table.uses.data();
        return static_cast<uint32_t>(table.livingIds.size() - 1);
    }
    const uint32_t slot = table.vacant.back();
    table.vacant.pop_back();
    return slot;
}

// Called when an object dies and when a pin goes, whichever is last. A slot reused while pinned
// would mix an old pin into a new object's count.
void VacateIfUnused(uint32_t slot) {
    if (!g_uses[slot].isOccupied && g_uses[slot].pins == 0) Table().vacant.push_back(slot);
}

}  // namespace

constinit int32_t* detail::g_livingIds = &g_nobody;

void detail::ThrowNullReference(std::string_view typeName) {
    throw NullReference(fmt::format("used a {} that is none or destroyed", typeName));
}

void detail::Adopt(Object* object) {
    Lifetimes::Adopt(object);
}

// A reused slot gets a new id, which tells its new object from the one before.
Object::Object() : _slot(TakeSlot()), _id(++Table().lastId) {
    detail::g_livingIds[_slot] = _id;
    g_uses[_slot] = {0, true};
}

Object::~Object() {
    detail::g_livingIds[_slot] = kNobody;
    g_uses[_slot].isOccupied = false;
    Table().engineOwned[_slot] = nullptr;
    VacateIfUnused(_slot);
}

void Object::TearDown() {
    Guarded([this] { OnDestroy(); });
}

Pin::Pin(const Object& object) : _slot(object._slot) {
    ++g_uses[_slot].pins;
}

Pin::~Pin() {
    if (_slot == 0) return;
    --g_uses[_slot].pins;
    VacateIfUnused(_slot);
}

void Destroy(Ref<Object> object, float delay) {
    // At time 10 with a delay of 2.5, the first FinishFrame at 12.5 or later ends it; without a
    // delay it still lives until FinishFrame.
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
    // A callback during TearDown may destroy the same object again; that call returns here.
    if (std::exchange(object._isEnding, true)) return;
    object.TearDown();
    // Cleared only after TearDown, so the object still counts as living during its own last
    // callbacks.
    detail::g_livingIds[object._slot] = kNobody;
    if (object._isEngineOwned) _ended.push_back(&object);
}

bool Lifetimes::EndAll() {
    // Collected first, since ending objects changes the table. One that ended along with an
    // earlier one is skipped by DestroyImmediate.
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
    // Drops entries whose object has ended, here or elsewhere; those not yet due stay.
    std::erase_if(_condemned, [](const Condemned& entry) { return !entry.object; });
    FreeUnpinned();
}

// With a node listed before a component that pins it, the first pass frees the component, the
// second the node, and the third finds nothing and stops.
void Lifetimes::FreeUnpinned() {
    // Freeing a routine unpins its component, and freeing that unpins its node.
    for (bool freedAny = true; freedAny;) {
        for (size_t i = 0; i < _ended.size(); ++i) {
            if (g_uses[_ended[i]->_slot].pins == 0) delete std::exchange(_ended[i], nullptr);
        }
        freedAny = std::erase(_ended, nullptr) > 0;
    }
}

}  // namespace engine
