/*
 * Keeps a bounded list of claimed post ids, dropping the oldest when the limit is passed.
 */
#include "game/save/player_post.h"

#include "game/save/lookup.h"

namespace game {

bool PlayerPost::HasClaimReceipt(int64_t postId) const {
    return Contains(ClaimedPostIds, postId);
}

void PlayerPost::MarkClaimReceipt(int64_t postId) {
    if (postId < 1 || HasClaimReceipt(postId)) return;
    ClaimedPostIds.push_back(postId);
    PruneReceipts();
    RequestSave();
}

void PlayerPost::PruneReceipts() {
    if (std::ssize(ClaimedPostIds) <= MAX_RECEIPT_COUNT) return;
    // New ids go to the back: at 1001 entries the first one goes.
    ClaimedPostIds.erase(ClaimedPostIds.begin(), ClaimedPostIds.end() - MAX_RECEIPT_COUNT);
}

}  // namespace game
