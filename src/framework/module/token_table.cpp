/*
 * Maps keys to cancellation sources, replacing a cancelled one on request and taking entries out
 * of the map before cancelling them.
 */
#include "framework/module/token_table.h"

#include <utility>
#include <vector>

namespace framework {

engine::CancellationSource TokenTable::GetOrCreate(const TokenKey& key) {
    engine::CancellationSource& source = _dicToken[key];
    if (source.IsCancelled()) source = {};
    return source;
}

void TokenTable::Cancel(const TokenKey& key) {
    if (auto entry = _dicToken.extract(key)) entry.mapped().Cancel();
}

void TokenTable::CancelOwner(int instanceId) {
    // The keys are copied first, because Cancel removes entries and would invalidate the iterator
    // of a loop over the map.
    std::vector<TokenKey> keys;
    for (const auto& [key, source] : _dicToken) {
        if (key.InstanceId == instanceId) keys.push_back(key);
    }
    for (const TokenKey& key : keys) Cancel(key);
}

void TokenTable::CancelAll() {
    for (auto& [key, source] : std::exchange(_dicToken, {})) source.Cancel();
}

}  // namespace framework
