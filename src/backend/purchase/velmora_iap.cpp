/*
 * Holds the current purchase agent as an engine service and implements the agent that works on the
 * platform's store. Initialising stores the catalog, turns it into product definitions, then
 * builds one helper that brings up the store and one that buys and confirms. Purchases are passed
 * to the second helper once the first reports success. Price and type lookups ask the store
 * directly. Disposing drops both helpers, so a later initialisation starts with new ones.
 */
#include "backend/purchase/velmora_iap.h"

#include "backend/purchase/initialize_agent.h"
#include "backend/purchase/purchase_agent.h"
#include "engine/engine.h"
#include "platform/store/test_store.h"

namespace backend {
namespace {

constexpr char kStoreName[] = "GooglePlay";

struct CurrentAgent {
    std::shared_ptr<AbstractVelmoraIap> agent;
};

std::shared_ptr<AbstractVelmoraIap>& Current() {
    return engine::Engine::Service<CurrentAgent>().agent;
}

}  // namespace

AbstractVelmoraIap* VelmoraIap::Instance() {
    return Current().get();
}

engine::Task<InitializeResult> VelmoraIap::Initialize(IapInitializeParam param) {
    // The first instance stays current until ReloadDomain; one passed later is ignored, while its
    // catalog and callback still go to the current agent.
    if (!Current()) Current() = param.Instance;
    if (!Current()) throw std::invalid_argument("There is no purchase agent to initialise.");
    co_return co_await Current()->Initialize(std::move(param));
}

void VelmoraIap::ReloadDomain() {
    Current().reset();
}

engine::Task<InitializeResult> AbstractVelmoraIap::Initialize(IapInitializeParam param) {
    // A missing list is refused, but an empty one passes and gives no definitions.
    if (!param.Items) throw std::invalid_argument("IAP Catalog를 이용하는 방식은 더 이상 지원하지 않습니다.");
    // Stored before InitializeIap runs, because BuildProductDefinitions reads the catalog from
    // this member.
    _productCatalogItems = std::move(*param.Items);
    co_return co_await InitializeIap(std::move(param.OnPendingPurchase));
}

engine::Task<> AbstractVelmoraIap::ConfirmPendingPurchase(std::string productId, std::function<void(bool)> onConsume) {
    const bool isConfirmed = co_await Confirm(std::move(productId));
    if (onConsume) onConsume(isConfirmed);
}

// Matches the catalog's own Id, not a store's id. The pointer leads into the catalog vector, so
// the next Initialize or Reset invalidates it.
const CatalogItem* AbstractVelmoraIap::GetProductCatalogItem(std::string_view productId) const {
    for (const CatalogItem& item : _productCatalogItems) {
        if (item.Id == productId) return &item;
    }
    return nullptr;
}

// With Id "gems" and a GooglePlay entry "gems_01" the product id is "gems_01"; with no entry, or
// an empty one, it is "gems".
AbstractVelmoraIap::StoreInfo AbstractVelmoraIap::GetStoreInfo(const CatalogItem& item) {
    const auto own = item.StoreIds.find(kStoreName);
    return {own != item.StoreIds.end() && !own->second.empty() ? own->second : item.Id, kStoreName};
}

void AbstractVelmoraIap::CheckConsumable(platform::ProductType productType) {
    if (productType == platform::ProductType::Consumable) return;
    throw std::invalid_argument("비소모성 / 구독 상품은 아직 지원하지 않습니다.");
}

VelmoraIapGeneral::VelmoraIapGeneral(std::shared_ptr<platform::StoreService> store)
    : _store(store ? std::move(store) : platform::TestStore::Current()) {}

VelmoraIapGeneral::~VelmoraIapGeneral() {
    DisposeAgents();
}

bool VelmoraIapGeneral::IsInitialized() const {
    return _initializeAgent && _initializeAgent->IsInitialized();
}

engine::Task<InitializeResult> VelmoraIapGeneral::InitializeIap(PendingPurchaseCallback onPendingPurchase) {
    // The agents in place keep the callback they were built with; the one passed here is dropped.
    if (IsInitialized()) co_return InitializeResult{EnumResult::SUCCESS};
    if (_initializeAgent && _initializeAgent->IsInitializing()) throw std::logic_error("초기화가 진행중입니다.");

    // A failed attempt leaves its helpers behind, so they go before new ones take the same store.
    DisposeAgents();
    _initializeAgent = std::make_shared<InitializeAgent>(_store, BuildProductDefinitions());
    _purchaseAgent = std::make_shared<PurchaseAgent>(_store, std::move(onPendingPurchase));
    co_return co_await _initializeAgent->InitializeAsync();
}

std::vector<platform::ProductDefinition> VelmoraIapGeneral::BuildProductDefinitions() const {
    std::vector<platform::ProductDefinition> definitions;
    for (const CatalogItem& item : ProductItems()) {
        // One unsupported item throws before either new helper is assigned, so the agent stays
        // uninitialised.
        CheckConsumable(item.Type);
        const std::string id = GetStoreInfo(item).ProductId;
        definitions.push_back({id, id, item.Type, item.ListPrice});
    }
    return definitions;
}

engine::Task<RestoreResult> VelmoraIapGeneral::Restore(PendingPurchaseCallback) {
    engine::CompletionSource<RestoreResult> outcome;
    // The error travels in the task, so the caller meets it on awaiting and not at the call.
    outcome.TrySetError(std::make_exception_ptr(std::logic_error("Restore()는 iOS 전용 메서드입니다.")));
    return outcome.GetTask();
}

engine::Task<PurchaseResult> VelmoraIapGeneral::Purchase(std::string productId) {
    if (IsInitialized()) return _purchaseAgent->PurchaseAsync(std::move(productId));
    return engine::CompletedTask(
        PurchaseResult{.FailReason = {PurchaseResult::kUnknownReasonCode, "IAP Service not initialized."}});
}

// Asks for the helper, not for finished initialisation, so a confirmation is passed on while the
// store is still coming up.
engine::Task<bool> VelmoraIapGeneral::Confirm(std::string productId) {
    return _purchaseAgent ? _purchaseAgent->ConfirmAsync(std::move(productId)) : engine::CompletedTask(false);
}

std::string VelmoraIapGeneral::GetPriceString(std::string_view productId) const {
    const platform::Product* product = _store->FindProduct(productId);
    return product ? product->LocalizedPriceString : "";
}

// Throws for an unknown id, where the price and currency lookups answer with zero or empty text.
platform::ProductType VelmoraIapGeneral::GetProductType(std::string_view productId) const {
    const platform::Product* product = _store->FindProduct(productId);
    if (!product) throw std::invalid_argument(std::string(productId) + "에 해당하는 상품 정보가 없습니다.");
    return product->Definition.Type;
}

double VelmoraIapGeneral::GetPrice(std::string_view productId) const {
    const platform::Product* product = _store->FindProduct(productId);
    return product ? product->LocalizedPrice : 0;
}

std::string VelmoraIapGeneral::GetCurrencyString(std::string_view productId) const {
    const platform::Product* product = _store->FindProduct(productId);
    return product ? product->IsoCurrencyCode : "";
}

const platform::Product* VelmoraIapGeneral::GetProduct(std::string_view productId) const {
    return IsInitialized() ? _store->FindProduct(productId) : nullptr;
}

void VelmoraIapGeneral::Reset() {
    DisposeAgents();
    AbstractVelmoraIap::Reset();
}

void VelmoraIapGeneral::DisposeAgents() {
    // Each member is emptied before Dispose runs, so code that is woken by it finds no helper
    // here, and a second call does nothing.
    if (const auto agent = std::exchange(_initializeAgent, nullptr)) agent->Dispose();
    if (const auto agent = std::exchange(_purchaseAgent, nullptr)) agent->Dispose();
}

}  // namespace backend
