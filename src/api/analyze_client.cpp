/*
 * Posts one log line with its level as JSON. The body of a successful answer is not read, so
 * status 200 alone makes the call a success.
 */
#include "api/analyze_client.h"

#include "api/api_call.h"

namespace api {
namespace {

const Operation kLog{.Method = "POST", .Path = "api/analyze/log"};

}  // namespace

using enum base::Presence;

void AnalyzeLogRequest::Fields(base::FieldList& fields) {
    fields("logMessage", LogMessage, Required);
    fields("level", Level, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<> AnalyzeClient::LogAsync(AnalyzeLogRequest& body, CancellationToken token) const {
    return Call(&kLog, Arguments::Body(body), token);
}

}  // namespace api
