// A panel with a pool from each of the four ways to register one: by hand, by the settings, by path, and on demand.

#include "engine/scene/binder.h"
#include "framework/module/pool/pool_system.h"
#include "framework/utils/kiv.h"

namespace samples {
namespace {

using base::Format;
using engine::Node;
using engine::Ref;
using framework::kiv;
using framework::PoolSystem;

// Takes items from pools and gives them back, logging each step. The buttons pass a key to Get and
// Release, which move items between PoolSystem and _held, the panel's own record of what it has
// taken. The Circle pool exists only between Register and Unregister, while Awake registers the
// built-in prefabs and starts the preload. Circle logs the hooks of a pool item, and Update shows
// the controls of a key only while that key is registered.
class Circle final : public framework::GOPoolItem {
public:
    void OnGetItem() override {
        GOPoolItem::OnGetItem();
        Log("OnGetItem");
    }
    void OnReleaseItem() override {
        GOPoolItem::OnReleaseItem();
        Log("OnReleaseItem");
    }
    void OnDestroyItem() override { Log("OnDestroyItem"); }

private:
    void Log(std::string_view what) const { kiv::LogColor(Format("[{0}] {1}", Name(), what)); }
};

class BuiltIn final : public engine::Component {};

class PoolSystemSample final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override {
        binder.Field("circlePrefab", _circlePrefab);
        binder.Link("shelf", _shelf);
        binder.Link("whileRegistered", _whileRegistered);
        binder.Handler("Register", [this] { PoolSystem::Register(kCircle, _circlePrefab); });
        binder.Handler("Unregister", &PoolSystemSample::Unregister);
        binder.Handler("Get", &PoolSystemSample::Get);
        binder.Handler("Release", &PoolSystemSample::Release);
        binder.Handler("ReleaseAll", &PoolSystemSample::ReleaseAll);
    }

    void Awake() override {
        PoolSystem::RegisterBuiltIn({"Prefabs/BuiltIn_0", "Prefabs/BuiltIn_1"});
        // The task is not awaited, so Awake returns without waiting for the ten items.
        PoolSystem::Preload(kPreLoadCircle, kPreloadCount).Forget();
    }

    void Update() override {
        // Polling every frame also catches a pool that is registered on demand by a Get, with no
        // notice needed.
        for (const Ref<Node>& buttons : _whileRegistered) buttons->SetActive(PoolSystem::IsRegisted(buttons->Name()));
    }

private:
    static constexpr const char* kCircle = "Circle";
    static constexpr const char* kPreLoadCircle = "PreLoadCircle";
    static constexpr int kPreloadCount = 10;

    /// Of any other key only one is held.
    static bool IsCounted(std::string_view key) { return key == kCircle || key == kPreLoadCircle; }

    void Unregister() {
        PoolSystem::Unregister(kCircle);
        // Forgets the circles along with their pool, so a later Release finds an empty list and
        // doesn't hand an item to a pool that is gone.
        _held.erase(kCircle);
    }

    void Get(std::string key) {
        std::vector<Ref<Node>>& held = _held[key];
        // Two calls with "Circle" hold two items. Two calls with a key that isn't counted hold
        // one, because the second finds the list filled and takes nothing.
        if (IsCounted(key) || held.empty()) held.push_back(PoolSystem::Get(key, _shelf));
        if (key == kCircle) kiv::LogColor(Format("[Get]  Circle Count : {0}", held.size()));
        if (key == kPreLoadCircle) kiv::LogColor(Format("[Get] PreLoadCircle Count : {0}", held.size()));
    }

    void Release(std::string key) {
        std::vector<Ref<Node>>& held = _held[key];
        // Pressing the button with nothing held does nothing and logs nothing. A key never seen
        // before gets an empty list from the lookup above, which is harmless.
        if (held.empty()) return;
        // The item taken last goes back first. It is released before pop_back, since held.back()
        // is the reference being passed.
        PoolSystem::Release(held.back());
        held.pop_back();
        if (IsCounted(key)) kiv::LogColor(Format("[Release] {0} Count : {1}", key, held.size()));
    }

    void ReleaseAll() {
        // The exchange empties _held before the first release, and the old lists live on in the
        // loop until every item has been returned.
        for (const auto& [key, held] : std::exchange(_held, {})) {
            for (const Ref<Node>& item : held) PoolSystem::Release(item);
        }
        // Both counts come out as 0, because the map was emptied above and these lookups insert
        // new, empty lists.
        kiv::LogColor(
            Format("[Clear] _circles : {0}, _preLoadItems : {1}", _held[kCircle].size(), _held[kPreLoadCircle].size()));
    }

    std::string _circlePrefab;
    Ref<Node> _shelf;
    /// Each is named after the key that it waits for.
    std::vector<Ref<Node>> _whileRegistered;
    // The items taken under each key, oldest first.
    std::map<std::string, std::vector<Ref<Node>>> _held;
};

}  // namespace

QS_COMPONENT(Circle);
QS_COMPONENT(BuiltIn);
QS_COMPONENT(PoolSystemSample);

}  // namespace samples
