#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/json.h"

namespace base {
class FieldList;
}

/// The bases of the API's records, and the two records of the envelope that every answer comes in.
namespace backend {

struct MessageBase {
    /// The members that the record does not declare. They are kept on reading and written back after the others.
    base::Json AdditionalProperties;
};

struct RequestBase : MessageBase {
    /// Stamped at the first send and kept, so that the server can tell a retry. It travels as a header only.
    std::string RequestId;
};

struct ResponseBase : MessageBase {};

struct ResponseStatus {
    std::optional<int> Code;
    std::string Message;
    std::int64_t Timestamp = 0;

    void Fields(base::FieldList& fields);
};

struct ErrorInfo {
    std::string Path;
    std::string ErrorType;  ///< The server's name for the reason.
    std::optional<std::int64_t> NumericCode;
    std::string Exception;

    void Fields(base::FieldList& fields);
};

/// What the handler chain has learnt about one call.
struct EnvelopeBox {
    std::optional<backend::ResponseStatus> ResponseStatus;
    std::optional<backend::ErrorInfo> ErrorInfo;
    int StatusCode = 0;
    /// The whole envelope of a 4xx answer that holds more than the two standard members.
    std::optional<std::string> ErrorBody;
};

}  // namespace backend
