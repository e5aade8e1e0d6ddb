#pragma once

#include "api/common_records.h"
#include "backend/http/api_result.h"
#include "backend/http/net_client_base.h"
#include "engine/async/task.h"

namespace backend {
struct HttpResponseMessage;
}

namespace api {

using backend::ApiResult;
using engine::CancellationToken;

/// What an operation gives. It never throws: every failure is in the result.
template <class Response = void>
using Reply = engine::Task<ApiResult<Response>>;

struct Operation;

/// The one way in which all operations are called; the client of an area only describes its own (see api_call.h).
///
/// An operation reads its request record, and stamps its `RequestId`, before it returns. Neither the record nor the
/// client has to outlive the call.
class ApiClient : public backend::NetClientBase {
public:
    using NetClientBase::NetClientBase;

protected:
    struct Arguments;

    Reply<> Call(const Operation* operation, Arguments arguments, CancellationToken token) const;
    template <class Response>
    Reply<Response> Call(const Operation* operation, Arguments arguments, CancellationToken token) const;

private:
    using ResponseReader = std::function<void(const backend::HttpResponseMessage&)>;

    Reply<> Send(const Operation* operation, Arguments arguments, ResponseReader read, CancellationToken token) const;
    backend::HttpRequestMessage BuildRequest(const Operation& operation, const Arguments& arguments) const;
};

}  // namespace api
