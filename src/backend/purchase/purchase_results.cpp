/*
 * Takes the purchase token out of a successful purchase's receipt; a failed or pending purchase,
 * an empty receipt or one with unreadable JSON gives none, the last with a log entry.
 */
#include "backend/purchase/purchase_results.h"

#include "backend/purchase/store_receipt.h"
#include "base/log.h"

namespace backend {

std::optional<std::string> PurchaseResult::GetGooglePurchaseToken() const {
    if (Result != EnumResult::SUCCESS || Receipt.empty()) return std::nullopt;
    try {
        return ReadPurchaseData(Receipt)["purchaseToken"].AsString();
    } catch (const base::JsonError& error) {
        base::LogError(std::string("영수증에서 Google Play 구매 토큰을 추출하는 중 오류가 발생했습니다: ") +
                       error.what());
        return std::nullopt;
    }
}

}  // namespace backend
