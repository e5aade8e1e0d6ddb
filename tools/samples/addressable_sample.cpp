// A panel for trying the asset service, directly and through the system that it is injected into.

#include "engine/scene/binder.h"
#include "framework/module/assets/inject_sample_system.h"
#include "framework/utils/kiv.h"

namespace samples {
namespace {

using base::Format;
using engine::Node;
using engine::Ref;
using engine::Task;
using framework::AddressableSystem;
using framework::InjectSampleSystem;
using framework::kiv;

// Shows two ways to reach assets by key. Instantiate and InstantiateAsync ask AddressableSystem
// directly and keep what they get in _loadedAssets, slot 0 for the first and slot 1 for the
// second. LoadAsset and LoadAssetAsync go through InjectSampleSystem, which is handed the service
// by the "Inject" handler. Awake starts the initialization, and Update polls both systems and the
// slots every frame to decide which controls are visible, so no handler touches the buttons
// itself.
constexpr const char* kKeys[] = {"TestPrefab", "TestPrefab2"};

class AddressableSample final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override {
        binder.Link("panel", _panel);
        binder.Link("shelf", _shelf);
        binder.Link("release", _releaseButtons);
        binder.Link("loadTests", _loadTests);
        binder.Handler("Instantiate", &AddressableSample::Instantiate);
        binder.Handler("InstantiateAsync", &AddressableSample::InstantiateAsync);
        binder.Handler("Release", &AddressableSample::Release);
        binder.Handler("Inject", [] { InjectSampleSystem::InjectAddressable(AddressableSystem::Inst()); });
        binder.Handler("LoadAsset", &AddressableSample::LoadAsset);
        binder.Handler("LoadAssetAsync", &AddressableSample::LoadAssetAsync);
    }

    void Awake() override { Prepare().Forget(); }

    void Update() override {
        _panel->SetActive(AddressableSystem::Inst()->IsInitialized());
        _loadTests->SetActive(InjectSampleSystem::IsInjectAddressable());
        // Slot i belongs to release button i. The call to at() throws if fewer buttons than slots
        // are linked.
        for (std::size_t i = 0; i < _loadedAssets.size(); ++i)
            _releaseButtons.at(i)->SetActive(_loadedAssets[i] != nullptr);
    }

private:
    // The listener is added only after the awaited initialization has finished, so it logs no
    // progress from before that point.
    Task<> Prepare() {
        co_await AddressableSystem::Initialize();
        AddressableSystem::DownLoadProgressObservable().AddListener(this, [](float progress, const std::string& text) {
            kiv::LogColor(Format("진행도 - {0:P0}, 용량 - {1}", progress, text));
        });
    }

    void Instantiate() {
        // A filled slot makes the click do nothing, so a second instance can't replace one that
        // has yet to be released.
        if (!_loadedAssets[0]) _loadedAssets[0] = AddressableSystem::Instantiate(kKeys[0], _shelf);
    }

    Task<> InstantiateAsync() {
        if (!_loadedAssets[1]) _loadedAssets[1] = co_await AddressableSystem::InstantiateAsync(kKeys[1], _shelf);
    }

    // The exchange empties the slot before ReleaseInstance receives the old reference. The next
    // Update then hides the button, and the slot can be filled again. An index other than 0 or 1
    // throws.
    void Release(int index) { AddressableSystem::ReleaseInstance(std::exchange(_loadedAssets.at(index), nullptr)); }

    void LoadAsset() {
        for (const char* key : kKeys) {
            if (InjectSampleSystem::LoadAsset(key)) kiv::LogColor(Format("[LoadAsset] {0} Load 테스트 성공", key));
        }
    }

    Task<> LoadAssetAsync() {
        // The exchange raises the flag and returns its old value in one step. The first call reads
        // false and goes on, while a second call made during the loads reads true and leaves.
        if (std::exchange(_isLoadedAsset, true)) co_return;
        for (const char* key : kKeys) {
            if (co_await InjectSampleSystem::LoadAssetAsync(key))
                kiv::LogColor(Format("[LoadAssetAsync] {0} Load 테스트 성공", key));
        }
        // The flag marks a run in progress and not a finished load, so it is lowered here to let
        // the test be run again.
        _isLoadedAsset = false;
    }

    Ref<Node> _panel;
    Ref<Node> _shelf;
    Ref<Node> _loadTests;
    std::vector<Ref<Node>> _releaseButtons;
    // Sized from kKeys, so a third key would add a third slot, which needs its own release button
    // and its own code to fill it.
    std::array<Ref<Node>, std::size(kKeys)> _loadedAssets;
    bool _isLoadedAsset = false;
};

}  // namespace

QS_COMPONENT(AddressableSample);

}  // namespace samples
