#include "backend/http/net_client_base.h"

#include "backend/http/http_client_provider.h"
#include "base/strings.h"

namespace backend {

NetClientBase::NetClientBase(SharedConfig configuration)
    : _configuration(std::move(configuration)), _baseUrl(_configuration->NetClientConfig.BaseUrl) {
    if (!_baseUrl.empty() && !_baseUrl.ends_with('/')) _baseUrl += '/';
}

std::string NetClientBase::ConvertToString(const base::Json& value) {
    if (value.IsBytes()) return base::ToBase64(value.AsBytes());
    if (!value.IsArray()) return value.ToString();
    std::vector<std::string> items;
    for (const base::Json& item : value.AsArray()) items.push_back(ConvertToString(item));
    return base::Join(items, ",");
}

std::shared_ptr<HttpClient> NetClientBase::CreateHttpClient() const {
    return _configuration->HttpClientProvider->Get();
}

void NetClientBase::ApplyRequestId(HttpRequestMessage& request, RequestBase* message) const {
    const bool hasId = message && !message->RequestId.empty();
    const std::string id = hasId ? message->RequestId : _configuration->RequestIdFactory->New();
    if (message) message->RequestId = id;
    request.Headers.Set(HeaderNames::RequestId, id);
}

}  // namespace backend
