/*
 * Hands out resting objects, or new ones when none rests, and remembers what is out so that a
 * second release is caught. Objects rest in a stack, so the last one released is the next one out.
 */
#include "framework/module/pool/go_pool_data.h"

#include "engine/scene/binder.h"
#include "engine/scene/templates.h"

namespace framework {
namespace {

void DestroyItem(GOPoolData::Item item) {
    if (!item) return;
    item->OnDestroyItem();
    engine::Destroy(item->GO());
}

}  // namespace

QS_COMPONENT(GOPoolItem);

GOPoolData::Item GOPoolData::Get() {
    // A resting object may have gone with its scene.
    Item item;
    for (; !item && !_pool.empty(); _pool.pop_back()) item = _pool.back();
    if (!item) item = CreatePoolItem();

    item->PoolData = this;
    _handedOut.insert(item);
    item->OnGetItem();
    return item;
}

void GOPoolData::Release(Item item) {
    // Clear relies on this coming first: every Release shrinks the set or throws, so its loop
    // ends.
    if (_handedOut.erase(item) == 0) throw std::logic_error("The object has already been released to its pool.");
    if (!item) return;
    item->OnReleaseItem();
    if (_pool.size() < kMaxSize) {
        _pool.push_back(item);
    } else {
        DestroyItem(item);
    }
}

void GOPoolData::Clear() {
    while (!_handedOut.empty()) Release(*_handedOut.begin());
    // What was out has come back through Release by now, so it sees OnReleaseItem before
    // OnDestroyItem.
    for (const Item& item : std::exchange(_pool, {})) DestroyItem(item);
}

GOPoolData::Item GOPoolData::CreatePoolItem() const {
    const auto instance = engine::Instantiate(_prefab);
    const Item item = instance->GetComponent<IGOPoolItem>();
    // The template's own item component wins; GOPoolItem is the fallback.
    return item ? item : Item(instance->AddComponent<GOPoolItem>());
}

}  // namespace framework
