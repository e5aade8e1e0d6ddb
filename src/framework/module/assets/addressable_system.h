// Loads and instantiates assets by key, and keeps track of the instances that it made. A failure is logged and gives
// none; only the operations on labels throw. Nothing is remote, so every task is complete when it is returned.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "framework/module/assets/asset_catalogue.h"
#include "framework/pattern/singleton.h"

namespace framework {

/// For a system that is handed the service and should not depend on its class.
class IAddressableConnector {
public:
    virtual ~IAddressableConnector() = default;

    /// Loads the label's assets of one type. The caller gives the handle back through Release.
    virtual engine::Task<AssetHandle> PreloadAsync(std::string assetLabel, AssetType type) = 0;
    virtual void Release(const AssetHandle& handle) = 0;
    virtual std::optional<Asset> LoadAsset(std::string_view path, AssetType type = AssetType::Template) = 0;
    virtual engine::Task<std::optional<Asset>> LoadAssetAsync(std::string path,
                                                              AssetType type = AssetType::Template) = 0;
};

class AddressableSystem final : public Singleton<AddressableSystem>, public IAddressableConnector {
public:
    using NodeRef = engine::Ref<engine::Node>;

    /// Until this has succeeded, every other operation logs an error and does nothing.
    static engine::Task<> Initialize();
    bool IsInitialized() const { return _catalogue.has_value(); }

    static NodeRef Instantiate(std::string_view path, NodeRef parent);
    static engine::Task<NodeRef> InstantiateAsync(std::string path, NodeRef parent);

    /// An instance whose root has no T is released again.
    template <class T>
    static engine::Ref<T> Instantiate(std::string_view path, NodeRef parent) {
        return InstantiateWith<T>(Form::Typed, path, parent);
    }
    template <class T>
    static engine::Task<engine::Ref<T>> InstantiateAsync(std::string path, NodeRef parent) {
        co_return InstantiateWith<T>(Form::Async, path, parent);
    }

    /// Destroys the instance, with a warning if it was made some other way.
    static void ReleaseInstance(NodeRef instance);

    static engine::Task<int64_t> GetDownloadSizeByLabelAsync(std::string label);
    static engine::Task<> DownloadRemoteAssetByLabelAsync(std::string label);
    /// Progress from 0 to 1, and a size or a failure as text.
    static engine::Event<float, const std::string&>& DownLoadProgressObservable();

private:
    /// Which operation is at work, which its log lines say.
    enum class Form { Sync, Typed, Async };

    template <class T>
    static engine::Ref<T> InstantiateWith(Form form, std::string_view path, NodeRef parent) {
        const NodeRef instance = Inst()->Make(form, path, parent);
        if (!instance) return {};
        const engine::Ref<T> component = instance->GetComponent<T>();
        if (!component) Reject(form, instance, base::TypeName<T>());
        return component;
    }

    static std::string_view LogTag(Form form);
    static void Reject(Form form, NodeRef instance, std::string_view missingType);
    NodeRef Make(Form form, std::string_view path, NodeRef parent);
    std::optional<Asset> Load(Asset asset, std::string_view operation, std::string_view notFound) const;
    bool CheckIsInitialized() const;

    engine::Task<AssetHandle> PreloadAsync(std::string assetLabel, AssetType type) override;
    void Release(const AssetHandle& handle) override;
    std::optional<Asset> LoadAsset(std::string_view path, AssetType type) override;
    engine::Task<std::optional<Asset>> LoadAssetAsync(std::string path, AssetType type) override;
    void ReleaseUnmanagedResources() override;

    std::optional<AssetCatalogue> _catalogue;
    engine::Event<float, const std::string&> _downloadProgressSubject;
    std::vector<NodeRef> _instances;
};

}  // namespace framework
