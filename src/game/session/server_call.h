// What the files of the session share: how an operation is called, how its failure is told, and the log's colours.
#pragma once

#include <memory>
#include <string_view>

#include "api/api_client.h"
#include "base/format.h"
#include "framework/utils/kiv.h"
#include "game/session/net_client_manager.h"

namespace game::server_call {

/// Without a client the call fails at once, as one that the shutdown has cancelled does.
template <class Client, class Response, class... Parameters>
api::Reply<Response> Call(const std::shared_ptr<Client>& client,
                          api::Reply<Response> (Client::*operation)(Parameters...) const, auto&... request) {
    if (client) return (*client.*operation)(request..., {});
    api::ApiResult<Response> cancelled;
    cancelled.Exception = std::make_exception_ptr(engine::Cancelled());
    return engine::CompletedTask(std::move(cancelled));
}

inline std::string ErrorTypeOf(const api::ApiResult<>& result) {
    return result.ErrorInfo ? result.ErrorInfo->ErrorType : "";
}

inline std::string MessageOf(const api::ApiResult<>& result) {
    return result.ResponseStatus ? result.ResponseStatus->Message : "";
}

void LogGreen(std::string_view format, const auto&... args) {
    framework::kiv::LogColorFormat(format, framework::LogColors::kGreen, args...);
}

void LogYellow(std::string_view format, const auto&... args) {
    framework::kiv::LogColorFormat(format, framework::LogColors::kYellow, args...);
}

void LogRed(std::string_view format, const auto&... args) {
    framework::kiv::LogColorFormat(format, framework::LogColors::kRed, args...);
}

/// When the call failed, logs the line and shows the popup.
inline bool Succeeded(const api::ApiResult<>& result, std::string_view failureLine) {
    if (result.IsSuccess()) return true;
    LogRed("{0}", failureLine);
    NetClientManager::ShowResponseError(result);
    return false;
}

}  // namespace game::server_call
