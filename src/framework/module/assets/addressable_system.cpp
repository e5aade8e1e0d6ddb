/*
 * Creates instances of templates, loads single assets and preloads whole labels, logging what
 * fails. Initialize has to set the catalogue first; without it, creating, loading, preloading and
 * the download calls log an error and return an empty result. The sync and async forms meet in
 * Make and Load, and differ in their log texts. Make records its instances in _instances, from
 * which ReleaseInstance and ReleaseUnmanagedResources take them to destroy them. PreloadAsync
 * returns a handle that the caller later passes to Release.
 */
#include "framework/module/assets/addressable_system.h"

#include "engine/scene/templates.h"
#include "framework/helpers/collections.h"
#include "framework/utils/kiv.h"

namespace framework {
namespace {

using base::Format;
using engine::Task;
using NodeRef = AddressableSystem::NodeRef;

constexpr std::string_view kNotFound = "Asset not found at path";

[[maybe_unused]] const bool kIsHooked = engine::Engine::AddStartUpHook(
    engine::StartUp::Reset, [] { kiv::LogColor("[AddressableSystem] OnSubSystemRegistration"); });

}  // namespace

Task<> AddressableSystem::Initialize() {
    try {
        // Once there is a catalogue, further calls leave it as it is. A failure is logged and not
        // thrown, so the task completes normally either way.
        if (!Inst()->IsInitialized()) Inst()->_catalogue = AssetCatalogue::FromSettings();
    } catch (const std::exception& error) {
        kiv::LogError(
            Format("어드레서블 그룹을 생성 해주세요. content/settings.json > assetLabels ({0})", error.what()));
    }
    co_return;
}

bool AddressableSystem::CheckIsInitialized() const {
    if (!IsInitialized()) kiv::LogError("어드레서블이 초기화 되지 않았습니다.");
    return IsInitialized();
}

NodeRef AddressableSystem::Instantiate(std::string_view path, NodeRef parent) {
    return Inst()->Make(Form::Sync, path, parent);
}

// The path is a string of its own because a coroutine can outlive the caller's text. Nothing is
// awaited: the instance is made in one go, as in the sync form.
Task<NodeRef> AddressableSystem::InstantiateAsync(std::string path, NodeRef parent) {
    co_return Inst()->Make(Form::Async, path, parent);
}

std::string_view AddressableSystem::LogTag(Form form) {
    constexpr std::string_view kTags[] = {"[InstantiateSync]", "[_Instantiate]", "[InstantiateAsync]"};
    // Indexed by the number of the form, so the tags must stay in the order of the enumerators.
    return kTags[static_cast<int>(form)];
}

NodeRef AddressableSystem::Make(Form form, std::string_view path, NodeRef parent) {
    if (!CheckIsInitialized()) return {};
    // Asked beforehand, so that an unknown path gets a message of its own and the catch below is
    // left with errors during creation.
    if (!engine::Templates::Get().Has(path)) {
        const std::string_view failure = form == Form::Async ? "Failed to instantiate asset" : kNotFound;
        kiv::LogError(Format("{0} {1}: {2}", LogTag(form), failure, path));
        return {};
    }

    try {
        const NodeRef instance = engine::Instantiate(path, parent);
        // Those that went with their scene were never released.
        std::erase(_instances, nullptr);
        _instances.push_back(instance);
        return instance;
    } catch (const std::exception& error) {
        kiv::LogError(Format("{0} Error instantiating asset {1}: {2}", LogTag(form), path, error.what()));
        return {};
    }
}

void AddressableSystem::Reject(Form form, NodeRef instance, std::string_view missingType) {
    kiv::LogError(Format("{0} Component of type {1} not found on instantiated object from path: {2}", LogTag(form),
                         missingType, instance->Name()));
    // Released last, as the message above still reads the instance's name.
    ReleaseInstance(instance);
}

void AddressableSystem::ReleaseInstance(NodeRef instance) {
    if (!Inst()->CheckIsInitialized() || !instance) return;
    // An instance that is not in the list gets a warning but is destroyed all the same.
    if (!ListExtension::TryRemove(Inst()->_instances, instance)) {
        kiv::LogWarning(Format("Attempted to release untracked instance: {0}", instance->Name()));
    }
    engine::Destroy(instance);
}

std::optional<Asset> AddressableSystem::LoadAsset(std::string_view path, AssetType type) {
    return Load({type, std::string(path)}, "_LoadAsset", kNotFound);
}

Task<std::optional<Asset>> AddressableSystem::LoadAssetAsync(std::string path, AssetType type) {
    co_return Load({type, path}, "_LoadAssetAsync", "Failed to load asset");
}

// Takes the asset by value and gives it back as the result once it is loaded. A missing asset and
// an exception are logged differently, but both end in an empty optional.
std::optional<Asset> AddressableSystem::Load(Asset asset, std::string_view operation, std::string_view notFound) const {
    if (!CheckIsInitialized()) return {};
    // A template's tag is just "[_LoadAsset]"; other types are added in angle brackets.
    const std::string tag = Format(asset.type == AssetType::Template ? "[{0}]" : "[{0}<{1}>]", operation, asset.type);
    try {
        if (AssetCatalogue::Load(asset)) return asset;
        kiv::LogError(Format("{0} {1}: {2}", tag, notFound, asset.name));
    } catch (const std::exception& error) {
        kiv::LogError(Format("{0} Error loading asset {1}: {2}", tag, asset.name, error.what()));
    }
    return {};
}

// Unlike Load, this passes errors on: they are logged and rethrown to whoever awaits the task. A
// label without assets only brings a warning and a handle with an empty list.
Task<AssetHandle> AddressableSystem::PreloadAsync(std::string assetLabel, AssetType type) {
    if (!CheckIsInitialized()) co_return {};
    std::vector<Asset> assets = _catalogue->Locate(assetLabel, type);
    if (assets.empty()) kiv::LogWarning(Format("No resource locations found for label: {0}", assetLabel));

    try {
        for (const Asset& asset : assets) {
            // One asset that cannot be found fails the whole label, and no handle is returned.
            if (!AssetCatalogue::Load(asset)) throw std::runtime_error(Format("{0}: {1}", kNotFound, asset.name));
        }
    } catch (const std::exception& error) {
        kiv::LogError(Format("Error loading assets: {0}", error.what()));
        throw;
    }
    co_return AssetHandle(std::move(assets));
}

void AddressableSystem::Release(const AssetHandle& handle) {
    handle.Release();
}

Task<int64_t> AddressableSystem::GetDownloadSizeByLabelAsync(std::string label) {
    if (!Inst()->CheckIsInitialized()) co_return 0;
    // An unknown label throws into the task. For a known one the size is 0, and listeners get a
    // progress of 0.
    if (!Inst()->_catalogue->HasLabel(label)) throw std::invalid_argument("There is no asset label " + label);
    DownLoadProgressObservable().Dispatch(0, "");
    co_return 0;
}

Task<> AddressableSystem::DownloadRemoteAssetByLabelAsync(std::string label) {
    if (!Inst()->CheckIsInitialized()) co_return;
    const bool isPresent = Inst()->_catalogue->HasLabel(label);
    // An unknown label does not throw here, unlike in GetDownloadSizeByLabelAsync. It is reported
    // in the event's text, with progress 0 in both cases.
    DownLoadProgressObservable().Dispatch(0,
                                          isPresent ? "" : Format("Failed to download dependencies for {0}.", label));
}

engine::Event<float, const std::string&>& AddressableSystem::DownLoadProgressObservable() {
    return Inst()->_downloadProgressSubject;
}

void AddressableSystem::ReleaseUnmanagedResources() {
    // The list is taken out of the member first, so a release that is triggered by a destruction
    // cannot alter the list being walked.
    for (const NodeRef& instance : std::exchange(_instances, {})) engine::Destroy(instance);
}

}  // namespace framework
