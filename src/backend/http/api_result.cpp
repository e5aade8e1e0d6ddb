#include "backend/http/api_result.h"

#include "backend/http/envelope_handlers.h"
#include "base/format.h"
#include "base/strings.h"
#include "engine/async/errors.h"

namespace backend {

void ApiException::EnsureEnvelope(const std::optional<backend::ResponseStatus>& status,
                                  const std::optional<backend::ErrorInfo>& info) {
    if (!ResponseStatus) ResponseStatus = status;
    if (!ErrorInfo) ErrorInfo = info;
}

bool ApiResult<>::IsSuccess() const {
    return HttpStatus::IsSuccess(StatusCode) && !Exception;
}

std::string ApiResult<>::ExceptionMessage() const {
    return Exception ? engine::DescribeError(Exception) : "";
}

void ApiResult<>::ThrowIfError() const {
    if (IsSuccess()) return;
    try {
        if (Exception) std::rethrow_exception(Exception);
        throw ApiException(base::Format("ApiResult failure (StatusCode={0}).", StatusCode), StatusCode);
    } catch (ApiException& error) {
        error.EnsureEnvelope(ResponseStatus, ErrorInfo);
        throw;
    }
}

bool ApiResult<>::IsStandardEnvelopeKey(std::string_view name) {
    return base::EqualsIgnoreCase(name, EnvelopeParser::ResponseStatusKey) ||
           base::EqualsIgnoreCase(name, EnvelopeParser::ErrorInfoKey);
}

base::Json ApiResult<>::FindErrorData(std::string_view typeName) const {
    const base::Json body = base::Json::Parse(ErrorBody.value_or(""));
    std::vector<const base::Json*> extras;
    for (const auto& [name, value] : body.AsObject()) {
        if (value.IsNull()) continue;
        if (base::EqualsIgnoreCase(name, typeName)) return value;
        if (!IsStandardEnvelopeKey(name)) extras.push_back(&value);
    }
    return extras.size() == 1 ? *extras.front() : base::Json();
}

}  // namespace backend
