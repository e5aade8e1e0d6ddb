/*
 * Maps keys to pools and routes each object back to the pool that handed it out. Get registers a
 * template's name on demand, then takes an object from its pool. Release either returns the object
 * at once or puts it in a queue that one coroutine counts down; both ways end in ReleaseNow. Pools
 * from the settings are registered by a start-up hook, before the first scene.
 */
#include "framework/module/pool/pool_system.h"

#include <chrono>
#include <filesystem>

#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "framework/utils/kiv.h"
#include "platform/platform.h"

namespace framework {
namespace {

using base::Format;
using NodeRef = PoolSystem::NodeRef;

bool IsTemplate(std::string_view name) {
    return engine::Templates::Get().Has(name);
}

// With nothing to register, the system is not created just for this: Inst() is reached only behind
// the IsInstantiated test.
void RegisterConfiguredPools() {
    for (const auto& [key, prefab] : GOPoolConfig::Inst().Items)
        PoolSystem::Register(key.empty() ? prefab : key, prefab);
    // The first scene is yet to load, and would take these pools away.
    if (PoolSystem::IsInstantiated()) engine::Scenes::Get().DontDestroyOnLoad(PoolSystem::Inst()->GetNode());
}

// The constant exists for its initialiser, which adds the hook during static initialisation.
[[maybe_unused]] const bool kIsHooked =
    engine::Engine::AddStartUpHook(engine::StartUp::BeforeFirstScene, RegisterConfiguredPools);

}  // namespace

QS_COMPONENT(PoolSystem);

void GOPoolConfig::Entry::Fields(base::FieldList& fields) {
    fields("key", Key);
    fields("prefab", Prefab);
}

void GOPoolConfig::Fields(base::FieldList& fields) {
    fields("items", Items);
}

GOPoolConfig GOPoolConfig::Inst() {
    if (!platform::Platform::Exists()) return {};
    return platform::Platform::Current().Settings().Section<GOPoolConfig>("GOPoolConfig");
}

void PoolSystem::OnFireAwake() {
    kiv::Log("[PoolSystem] OnFireAwake");
}

void PoolSystem::OnFireDestroy() {
    ClearPools();
    kiv::Log("[PoolSystem] Destroyed.");
}

void PoolSystem::Register(const std::string& key, const std::string& prefab) {
    if (!IsTemplate(prefab)) return kiv::LogError("[PoolSystem] Register : Prefab is null.");
    if (!Inst()->_moldTable.try_emplace(key, key, prefab).second) {
        kiv::LogWarning(Format("[PoolSystem] Register : Key '{0}' already exists in the pool.", key));
    }
    kiv::LogColor(Format("'{0}' _Register Complete", key), LogColors::kYellow);
}

void PoolSystem::RegisterBuiltIn(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (IsTemplate(path)) {
            // The stem drops the folders and the extension, so "UI/Spark" asks for the same key as
            // "Prefabs/Spark" and the one registered first stays.
            const std::string fileName = std::filesystem::path(path).stem();
            Register(fileName.empty() ? path : fileName, path);
        } else {
            kiv::LogError(Format("[PoolSystem] RegisterBuiltIn : Prefab is null. Path = {0}", path));
        }
    }
}

bool PoolSystem::IsRegisted(std::string_view key) {
    return Inst()->_moldTable.contains(key);
}

void PoolSystem::Unregister(const std::string& key) {
    // The pool leaves the table before it is cleared, so the key already counts as unregistered
    // while the items' callbacks run. The extracted node keeps the pool alive until the end of the
    // function.
    auto entry = Inst()->_moldTable.extract(key);
    if (!entry) return kiv::LogWarning(Format("[PoolSystem] _Unregister : Key '{0}' not contain in the pool.", key));
    entry.mapped().Clear();
    kiv::LogColor(Format("'{0}' _Unregister Complete", key), LogColors::kGrey);
}

void PoolSystem::Clear() {
    Inst()->ClearPools();
}

void PoolSystem::ClearPools() {
    // Waiting releases are dropped first, since clearing the pools takes back everything that is
    // out anyway.
    _releaseQueue.clear();
    for (auto& [key, pool] : std::exchange(_moldTable, {})) pool.Clear();
}

NodeRef PoolSystem::Get(const std::string& key, NodeRef parent) {
    if (!IsRegisted(key)) {
        if (!IsTemplate(key)) {
            kiv::LogError("[GOPool] Get : Can't found item. " + key);
            return {};
        }
        Register(key, key);
    }
    const NodeRef item = Inst()->_moldTable.at(key).Get()->GO();
    item->SetParent(parent, engine::Node::Keep::WorldTransform);
    return item;
}

void PoolSystem::Release(NodeRef item, float delay) {
    // No node, or a node without an item component, is ignored silently.
    const GOPoolData::Item poolItem = item ? item->GetComponent<IGOPoolItem>() : GOPoolData::Item();
    if (!poolItem) return;
    PoolSystem& system = *Inst();
    if (delay <= 0) return system.ReleaseNow(poolItem);

    system._releaseQueue[poolItem] = delay;
    // One coroutine serves the whole queue. It ends when the queue is empty, so it is started
    // again here when needed.
    if (!system._releaser.IsRunning()) system._releaser = system.StartRoutine(system.ReleaseCoroutine());
}

void PoolSystem::ReleaseNow(GOPoolData::Item item) {
    // Leaving the queue first makes an immediate release cancel a delayed one. Otherwise the delay
    // would run out on an object that is already back, and its pool would throw.
    _releaseQueue.erase(item);
    // While it waited, the object may have been destroyed or its pool dropped.
    if (item && item->PoolData) item->PoolData->Release(item);
}

engine::Routine PoolSystem::ReleaseCoroutine() {
    while (!_releaseQueue.empty()) {
        co_await engine::NextFrame();
        // Due items are collected first, because ReleaseNow erases from the map that the loop is
        // walking.
        std::vector<GOPoolData::Item> due;
        for (auto& [item, remaining] : _releaseQueue) {
            // The test comes before the subtraction, so an item goes on the frame after its time
            // has run out. With frames of 0.02 seconds, a delay of 0.03 leaves 0.01, then -0.01,
            // and the release comes on the third frame.
            if (remaining <= 0) due.push_back(item);
            remaining -= engine::Time::DeltaTime();
        }
        for (const GOPoolData::Item& item : due) engine::Guarded([&] { ReleaseNow(item); });
    }
}

engine::Task<> PoolSystem::Preload(std::string key, int count) {
    if (!IsRegisted(key)) {
        kiv::LogWarning(Format("[PoolSystem] CoWarmUp : Can't found key - {0}", key));
        co_return;
    }

    // The engine's clocks stand still within a frame.
    using WorkClock = std::chrono::steady_clock;
    constexpr std::chrono::duration<double> kSlice(engine::Engine::kFrameSeconds);
    const NodeRef container = Inst()->ContainerFor(key);
    // The objects stay out until all are made. Released one by one, the same object would be
    // handed out again each time and the pool would not grow.
    std::vector<NodeRef> held;
    // The container and the key are checked on every pass, as either may have gone during the wait
    // for a frame.
    for (auto sliceStart = WorkClock::now(); count > 0 && container && IsRegisted(key); --count) {
        held.push_back(Get(key, container));
        held.back()->SetActive(false);
        // Objects are made until the slice of real time is used up; only then does the work move
        // on to the next frame.
        if (WorkClock::now() - sliceStart < kSlice) continue;
        co_await engine::NextFrame();
        sliceStart = WorkClock::now();
    }
    for (const NodeRef& item : held) Release(item);
}

// One child node for each key, made on first use. Preload parents its objects here; Release itself
// does not move an object back.
NodeRef PoolSystem::ContainerFor(const std::string& key) {
    const NodeRef container = GetNode()->Find(key);
    return container ? container : engine::Node::Create(key, GetNode());
}

}  // namespace framework
