// Logging in, the player's save, and store purchases.

#include "api/net_error_code.h"
#include "api/player_data_client.h"
#include "api/shop_client.h"
#include "base/strings.h"
#include "local_server/operations.h"

namespace local_server {
namespace {

namespace Code = api::NetErrorCode;
namespace HttpStatus = backend::HttpStatus;

constexpr int kServerId = 1;
constexpr char kUnknownCountry[] = "ZZ";
constexpr size_t kMaxCategories = 50;
constexpr size_t kMaxCategoryLength = 100;

void CheckIdentity(api::AuthPlatform platform, const std::string& authId) {
    if (authId.empty() || !base::IsEnumMember(platform)) throw Refusal::Invalid("The identity is incomplete.");
}

/// The account that the identities belong to, or a new one. Those that belong to none yet are linked to it.
Account AccountOf(Call& call, const std::vector<api::AuthPlatformDto>& identities) {
    // The first loop only looks up and refuses, so a conflict between two identities is found
    // before an account is created or a link written.
    std::optional<Account> account;
    for (const auto& identity : identities) {
        CheckIdentity(identity.Platform, *identity.AuthId);
        auto owner = call.Accounts.FindByIdentity(identity.Platform, *identity.AuthId);
        if (owner && account && owner->Uid != account->Uid) {
            throw Refusal{HttpStatus::BadRequest, Code::AUTH_PLATFORM_CONFLICT, "The identities are of two accounts."};
        }
        if (owner) account = std::move(owner);
    }
    // Reached without an account only if none of the identities has an owner. One known identity
    // is enough to log in to its account.
    if (!account) {
        account = call.Accounts.Create();
        DeliverWelcomeMail(call, *account);
    }
    // Identities that already belong to the account are linked again too, which writes the same
    // player id over itself.
    for (const auto& identity : identities) call.Accounts.Link(identity.Platform, *identity.AuthId, *account);
    return *account;
}

// Nothing is unpacked. The text must decode from Base64, start with gzip's two magic bytes and be
// long enough for its 10-byte header and 8-byte trailer.
bool IsBase64Gzip(std::string_view text) {
    constexpr std::string_view kMagic = "\x1f\x8b";
    constexpr size_t kHeaderAndTrailerBytes = 18;
    const auto bytes = base::FromBase64(text);
    return bytes && bytes->size() >= kHeaderAndTrailerBytes && base::AsText(*bytes).starts_with(kMagic);
}

void CheckCategory(const std::string& category, const std::string& data) {
    if (base::Utf16Length(category) > kMaxCategoryLength) throw Refusal::Invalid("A category's name is too long.");
    // Text that does not parse becomes a JSON null, which is no object, so it is left to the gzip
    // test. A JSON array or a bare number fails both.
    if (!base::Json::TryParse(data).value_or(nullptr).IsObject() && !IsBase64Gzip(data)) {
        throw Refusal::Invalid("The data of " + category + " is neither a JSON object nor gzip.");
    }
}

// Tells three refusals apart: an unknown offer, an offer with an empty product id, and a receipt
// for a different product. Without a loader there is no table to compare with, and the check is
// passed over.
void CheckProductOfShopRow(const Call& call, const std::string& shopId, const std::string& productId) {
    if (!call.Config.LoadShopProducts) return;
    const auto products = call.Config.LoadShopProducts();
    const auto row = products.find(shopId);
    if (row == products.end())
        throw Refusal{HttpStatus::NotFound, Code::SHOP_ITEM_NOT_FOUND, "There is no such offer."};
    if (row->second.empty()) {
        throw Refusal{HttpStatus::BadRequest, Code::SHOP_ITEM_NOT_ENABLED, "The offer is not sold for money."};
    }
    if (row->second != productId) {
        throw Refusal{HttpStatus::BadRequest, Code::SHOP_IAP_INVALID_ERROR, "The receipt is for another product."};
    }
}

}  // namespace

base::Json Authenticate(Call& call) {
    const auto identities = call.ReadBody<api::AuthenticateRequest>().AuthPlatformList;
    if (identities.empty())
        throw Refusal{HttpStatus::BadRequest, Code::AUTH_PLATFORM_LIST_EMPTY, "There is no identity."};
    Account account = AccountOf(call, identities);
    const std::string deviceId = call.Headers.Find(backend::HeaderNames::DeviceId).value_or("");
    // Puts the new device id into the account and keeps the old one for the comparison below. At a
    // first login the old one is empty, which does not count as a change.
    const std::string lastDeviceId = std::exchange(account.DeviceId, deviceId);

    api::AuthenticateResponse response;
    // This adds the session's digest to the account in memory, so it has to come before the Store
    // at the end, which writes the digest and the device id together.
    response.SessionId = call.Accounts.OpenSession(account);
    response.Uid = account.Uid;
    response.PlayerId = account.PlayerId;
    response.ServerId = kServerId;
    response.CountryCode = kUnknownCountry;
    // Sessions have no end, so the client is given the latest date there is.
    response.ExpiresAt = base::DateTime::MaxValue().ToUnixSeconds();
    // Until the first save, and not only at the first login: a start that broke off must hand out the starting goods.
    response.IsNewUser = !account.HasSave;
    response.IsDeviceIdChanged = !lastDeviceId.empty() && lastDeviceId != deviceId;
    call.Accounts.Store(account);
    return base::ToJson(response);
}

base::Json LinkIdentity(Call& call) {
    const auto request = call.ReadBody<api::CreateAuthRequest>();
    CheckIdentity(request.Platform, *request.AuthId);
    const auto owner = call.Accounts.FindByIdentity(request.Platform, *request.AuthId);
    // Linking an identity that the caller already has is allowed and changes nothing.
    if (owner && owner->Uid != call.Caller.Uid) {
        throw Refusal{HttpStatus::Conflict, Code::AUTH_PLATFORM_CONFLICT, "Another account has this identity."};
    }
    call.Accounts.Link(request.Platform, *request.AuthId, call.Caller);
    return NoData();
}

base::Json LoadPlayerData(Call& call) {
    const base::Json asked = base::ParseQueryString(call.Query)["categories"];
    const auto save = call.Accounts.SaveOf(call.Caller);
    api::PlayerDataListResponse response;
    response.PlayerId = call.Caller.PlayerId;
    // Several categories come as an array; a single value is wrapped into an array of one, so that
    // both take the same loop. A category without saved data is left out of the answer instead of
    // being an error.
    for (const base::Json& category : asked.IsArray() ? asked.AsArray() : base::Json::Array(1, asked)) {
        if (auto data = save.FindById(category.ToString())) {
            response.ItemList.push_back({{}, category.ToString(), std::move(*data)});
        }
    }
    return base::ToJson(response);
}

base::Json StorePlayerData(Call& call) {
    const auto categories = call.ReadBody<api::PlayerDataSetRequest>().PlayerDatas;
    if (categories.empty() || categories.size() > kMaxCategories) throw Refusal::Invalid("Send 1 to 50 categories.");
    for (const auto& [category, data] : categories) {
        CheckCategory(category, data);
        call.Accounts.SaveOf(call.Caller).Upsert(category, data);
    }
    // The exchange returns the old flag, so the account is written with the first save only; later
    // saves touch just their categories. From then on Authenticate no longer reports a new user.
    if (!std::exchange(call.Caller.HasSave, true)) call.Accounts.Store(call.Caller);
    return NoData();
}

base::Json VerifyPurchase(Call& call) {
    const auto request = call.ReadBody<api::ShopPurchaseWithIapRequest>();
    const std::string& receipt = *request.Receipt;
    // Only the first colon separates: "gems:a:b" is the product "gems" with the token "a:b". A
    // receipt of ":a", "gems:" or "gems" is refused, so neither part is ever empty.
    const size_t colon = receipt.find(':');
    if (colon == 0 || colon == std::string::npos || colon + 1 == receipt.size()) {
        throw Refusal{HttpStatus::BadRequest, Code::IAP_RECEIPT_FORMAT_INVALID, "The receipt is not product:token."};
    }
    const std::string productId = receipt.substr(0, colon);
    const std::string token = receipt.substr(colon + 1);
    // Checked before the token is recorded, so a receipt refused for the wrong offer is not used
    // up.
    CheckProductOfShopRow(call, *request.ShopId, productId);
    if (call.Accounts.Purchases().FindById(token)) {
        throw Refusal{HttpStatus::Conflict, Code::SHOP_DUPLICATE_ORDER_ID, "The receipt was used before."};
    }
    // The token is the key, which is what makes the lookup above find a second use, whichever
    // player sends it.
    call.Accounts.Purchases().Upsert(token, call.Caller.PlayerId);

    api::ShopPurchaseIapResult result;
    result.IapVerifyResult.OrderId = *request.OrderId;
    result.IapVerifyResult.ProductId = productId;
    result.IapVerifyResult.IsTest = true;
    return base::ToJson(result);
}

}  // namespace local_server
