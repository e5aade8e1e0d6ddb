// Receipts for the mails whose rewards were granted, so that a stale status on the server cannot grant one twice.
#pragma once

#include "game/save/save_part.h"

namespace game {

class PlayerPost final : public IPlayerDataBase {
public:
    static constexpr int MAX_RECEIPT_COUNT = 1000;

    PlayerPost() : IPlayerDataBase(eUserData::Post) {}

    bool HasClaimReceipt(int64_t postId) const;
    void MarkClaimReceipt(int64_t postId);
    void PruneReceipts();

    std::vector<int64_t> ClaimedPostIds;  ///< Oldest first.

    QS_FIELDS(ClaimedPostIds)
};

}  // namespace game
