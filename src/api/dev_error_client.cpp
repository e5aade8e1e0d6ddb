/*
 * Fetches the server's error codes with a GET that takes no arguments. The answer is an object,
 * not a bare array: its "codes" key holds the items, each mapped by `DevErrorCodeItem`.
 */
#include "api/dev_error_client.h"

#include "api/api_call.h"

namespace api {
namespace {

const Operation kCodes{.Method = "GET", .Path = "api/dev/error/codes"};

}  // namespace

using enum base::Presence;

void DevErrorCodeItem::Fields(base::FieldList& fields) {
    fields("code", Code, Required);
    fields("httpStatus", HttpStatus, Required);
    fields("defaultMessage", DefaultMessage, Required);
    fields.Extensions(AdditionalProperties);
}

void DevErrorCodeListResponse::Fields(base::FieldList& fields) {
    fields("codes", Codes, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<DevErrorCodeListResponse> Dev_ErrorClient::CodesAsync(CancellationToken token) const {
    return Call<DevErrorCodeListResponse>(&kCodes, Arguments(), token);
}

}  // namespace api
