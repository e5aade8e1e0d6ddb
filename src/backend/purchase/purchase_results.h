#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/enum.h"

/// What the purchase agent answers with. Its operations report failure in these results, not as errors.
namespace backend {

QS_ENUM(EnumResult, SUCCESS = -1, FAIL = 0, PENDING = 1);

/// For a purchase, the number and the name of a `platform::PurchaseFailureReason`, or that number and a description.
struct FailReason {
    int Code = 0;
    std::string Message;
};

struct InitializeResult {
    EnumResult Result = EnumResult::FAIL;
    backend::FailReason FailReason;
};

struct RestoreResult {
    EnumResult Result = EnumResult::FAIL;
    backend::FailReason FailReason;
};

struct PurchaseResult {
    static constexpr int kUnknownReasonCode = 10;

    EnumResult Result = EnumResult::FAIL;
    std::string ProductId;
    std::string Receipt;
    std::string OrderId;
    std::string CurrencyCode;
    double LocalizedPrice = 0;
    backend::FailReason FailReason{kUnknownReasonCode, "Unknown"};

    /// The token with which the server verifies a successful purchase; none when the receipt holds none.
    std::optional<std::string> GetGooglePurchaseToken() const;
};

/// Receives the purchases that end while no purchase call waits for them.
using PendingPurchaseCallback = std::function<void(const PurchaseResult&)>;

}  // namespace backend
