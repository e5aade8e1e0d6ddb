/*
 * Accepts one connector, preloads a fixed set of labels through it and holds the handles until
 * ReleaseUnmanagedResources hands them back. The load functions forward straight to the connector,
 * so InjectAddressable has to come before them.
 */
#include "framework/module/assets/inject_sample_system.h"

#include "framework/utils/kiv.h"

namespace framework {
namespace {

// Each label is asked for with one type, so an asset of another type listed under it is not part
// of the handle.
constexpr std::pair<const char*, AssetType> kPreloads[] = {{"PRELOAD_GAMEOBJECT", AssetType::Template},
                                                           {"PRELOAD_POPUP", AssetType::Popup},
                                                           {"PRELOAD_SPRITEATLAS", AssetType::SpriteAtlas},
                                                           {"PRELOAD_FONT", AssetType::Font}};

}  // namespace

bool InjectSampleSystem::IsInjectAddressable() {
    return static_cast<bool>(Inst()->_addressableConnector);
}

void InjectSampleSystem::InjectAddressable(engine::Ref<IAddressableConnector> addressableConnector) {
    if (IsInjectAddressable()) return;
    // Has to be set first, because PreloadAsync reads it. The preload is then detached, and its
    // caller does not wait for it.
    Inst()->_addressableConnector = addressableConnector;
    Inst()->PreloadAsync().Forget();
}

std::optional<Asset> InjectSampleSystem::LoadAsset(std::string_view path) {
    return Inst()->_addressableConnector->LoadAsset(path);
}

engine::Task<std::optional<Asset>> InjectSampleSystem::LoadAssetAsync(std::string path) {
    return Inst()->_addressableConnector->LoadAssetAsync(std::move(path));
}

engine::Task<> InjectSampleSystem::PreloadAsync() {
    for (const auto& [label, type] : kPreloads) {
        const AssetHandle handle = co_await _addressableConnector->PreloadAsync(label, type);
        // Handles that are not valid are kept too; the check comes on release.
        _handles.push_back(handle);
        HandleLoadedAssets(handle);
    }
}

void InjectSampleSystem::HandleLoadedAssets(const AssetHandle& handle) {
    if (!handle.IsValid()) return;
    for (const Asset& asset : handle.Result()) kiv::Log("Loaded asset: " + asset.name);
}

void InjectSampleSystem::ReleaseUnmanagedResources() {
    // The list is emptied before the loop, so a second call has nothing to give back twice.
    for (const AssetHandle& handle : std::exchange(_handles, {})) {
        if (handle.IsValid() && _addressableConnector) _addressableConnector->Release(handle);
    }
}

}  // namespace framework
