// The leaderboards, on which the accounts compete with the seeded rivals, and likes.

#include <algorithm>
#include <cmath>

#include "api/driftmark_like_client.h"
#include "api/leaderboard_client.h"
#include "api/net_error_code.h"
#include "local_server/operations.h"

namespace local_server {
namespace {

namespace Code = api::NetErrorCode;
using Entry = api::LeaderboardEntryResponse;

// Compares the id inside each rival's profile. The pointer leads into the server's configuration;
// null means that the id is no rival's.
const Seeds::Rival* FindRival(const Call& call, const std::string& playerId) {
    for (const Seeds::Rival& rival : call.Config.Seeds.Rivals) {
        if (rival.PlayerId() == playerId) return &rival;
    }
    return nullptr;
}

// A stored count replaces the seeded one instead of adding to it, because `Like` stores the whole
// total. A rival seeded with 40 likes reads 40 until the first like stores 41.
std::int64_t LikesOf(const Call& call, const std::string& playerId) {
    const Seeds::Rival* rival = FindRival(call, playerId);
    return call.Accounts.Likes().FindById(playerId).value_or(rival ? rival->Likes : 0);
}

std::vector<Score> BestFirst(const Call& call, const std::string& rankId) {
    std::vector<Score> scores = call.Accounts.Board(rankId).FindAll();
    for (const Seeds::Rival& rival : call.Config.Seeds.Rivals) {
        const auto score = rival.Scores.find(rankId);
        if (score != rival.Scores.end()) scores.push_back({rival.PlayerId(), score->second, rival.Profile.Dump()});
    }
    // Among equal scores the lower sequence number comes first. Rivals are added without a number,
    // so those that tie share the default, and the stable sort keeps them in the order of the
    // seeds.
    std::stable_sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) {
        return a.Value != b.Value ? a.Value > b.Value : a.Sequence < b.Sequence;
    });
    return scores;
}

std::vector<Entry> Ranking(const Call& call, const std::string& rankId) {
    std::vector<Entry> entries;
    for (const Score& score : BestFirst(call, rankId)) {
        Entry& entry = entries.emplace_back();
        entry.PlayerId = score.PlayerId;
        entry.PlayerRankId = rankId;
        entry.Score = score.Value;
        // The entry is already in the list, so ranks start at 1. Ties still get ranks of their
        // own: 900, 900 and 700 become 1, 2 and 3.
        entry.Rank = static_cast<int>(entries.size());
        entry.PlayerProfile = score.Profile;
        // A profile that does not parse is read as null, so that it cannot fail the whole board.
        entry.Nickname = base::Json::TryParse(score.Profile).value_or(nullptr)["nick"].ToString();
        entry.LikeCount = LikesOf(call, score.PlayerId);
    }
    return entries;
}

}  // namespace

base::Json SetScore(Call& call) {
    const auto request = call.ReadBody<api::LeaderboardSetRequest>();
    // A NaN would break the ordering that the sort in `BestFirst` needs, so it must not reach the
    // board.
    if (!std::isfinite(request.Score)) {
        throw Refusal{backend::HttpStatus::BadRequest, Code::INVALID_LEADERBOARD_SCORE, "The score is no number."};
    }
    const auto board = call.Accounts.Board(*request.PlayerRankId);
    auto score = board.FindById(call.Caller.PlayerId);
    // A first score is taken whatever it is, a later one only when higher. With 500 stored,
    // another 500 keeps its old number and so its place among ties, while 600 takes a new number.
    if (!score || request.Score > score->Value) {
        score =
            Score{call.Caller.PlayerId, request.Score, score ? score->Profile : "", call.Accounts.NextNumber("scores")};
    }
    // This stands outside the test above, so a new profile is saved even when the score is no
    // better.
    if (request.PlayerProfile) score->Profile = *request.PlayerProfile;
    board.Upsert(score->PlayerId, *score);
    return NoData();
}

base::Json ListScores(Call& call) {
    // The whole board is ranked before it is cut to the limit, so the limit does not change a
    // rank.
    const auto request = call.ReadQuery<api::LeaderboardListRequest>();
    return FirstPage<api::LeaderboardListResponse>(Ranking(call, *request.PlayerRankId), request.Limit);
}

base::Json GetOwnScore(Call& call) {
    for (const Entry& entry : Ranking(call, *call.ReadQuery<api::LeaderboardGetRequest>().PlayerRankId)) {
        if (entry.PlayerId == call.Caller.PlayerId) return base::ToJson(entry);
    }
    throw Refusal{backend::HttpStatus::NotFound, Code::NOT_FOUND, "The player has no score on this board."};
}

base::Json Like(Call& call) {
    const std::string target = *call.ReadBody<api::DriftmarkLikeRequest>().TargetPlayerId;
    if (!FindRival(call, target) && !call.Accounts.Find(target)) throw Refusal::Invalid("There is no such player.");
    api::DriftmarkLikeResponse response;
    response.LikeCount = LikesOf(call, target) + 1;
    call.Accounts.Likes().Upsert(target, response.LikeCount);
    return base::ToJson(response);
}

}  // namespace local_server
