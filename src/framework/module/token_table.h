// Cancellation sources by owner and name: the store behind both token registries. A source leaves the table before it
// is cancelled, so its callbacks may use the table freely.
#pragma once

#include <map>
#include <string>

#include "engine/async/cancellation.h"

namespace framework {

struct TokenKey {
    /// The owner id of tokens that belong to nobody.
    static constexpr int GlobalKey = 0;

    int InstanceId;
    std::string TokenName;

    auto operator<=>(const TokenKey&) const = default;
};

class TokenTable {
public:
    /// A source that has been cancelled is replaced.
    engine::CancellationSource GetOrCreate(const TokenKey& key);
    void Cancel(const TokenKey& key);
    void CancelOwner(int instanceId);
    void CancelAll();

private:
    std::map<TokenKey, engine::CancellationSource> _dicToken;
};

}  // namespace framework
