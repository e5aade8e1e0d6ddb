// Shows how a system uses the asset service through its interface alone: it is handed a connector, preloads its labels
// and keeps their handles, and then loads by key.
#pragma once

#include "framework/module/assets/addressable_system.h"

namespace framework {

class InjectSampleSystem final : public Singleton<InjectSampleSystem> {
public:
    static bool IsInjectAddressable();
    /// Only the first connector is taken.
    static void InjectAddressable(engine::Ref<IAddressableConnector> addressableConnector);

    // These need a connector.
    static std::optional<Asset> LoadAsset(std::string_view path);
    static engine::Task<std::optional<Asset>> LoadAssetAsync(std::string path);

private:
    static void HandleLoadedAssets(const AssetHandle& handle);
    engine::Task<> PreloadAsync();
    void ReleaseUnmanagedResources() override;

    engine::Ref<IAddressableConnector> _addressableConnector;
    std::vector<AssetHandle> _handles;
};

}  // namespace framework
