#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

namespace backend {

/// The purchase data of a store receipt, which is JSON in a text ("json") in JSON in a text ("Payload") in JSON.
/// Throws `base::JsonError`.
inline base::Json ReadPurchaseData(std::string_view receipt) {
    const base::Json payload = base::Json::Parse(base::Json::Parse(receipt)["Payload"].AsString());
    return base::Json::Parse(payload["json"].AsString());
}

}  // namespace backend
