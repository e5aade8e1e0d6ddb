// The version check and the downloads. None needs a session.

#include "api/level_client.h"
#include "api/net_error_code.h"
#include "api/spec_client.h"
#include "base/strings.h"
#include "local_server/operations.h"

namespace local_server {
namespace {

constexpr int kMaxLevelIds = 50;

base::Json Download(const Call& call, const ServedContent::Payload& payload) {
    // The asked version must be exactly the served one. The test for less than 1 comes first
    // because a payload of version 0 would otherwise match a request for version 0.
    if (payload.Version < 1 || call.ReadQuery<api::SpecGetRequest>().Version != payload.Version) {
        throw Refusal{backend::HttpStatus::BadRequest, api::NetErrorCode::SPEC_VERSION_INVALID,
                      "That version is not served."};
    }
    api::SpecDataResponse response;
    response.Data = payload.Block;
    response.Version = payload.Version;
    return base::ToJson(response);
}

const std::map<int, ServedContent::Level>& LevelsOf(const Call& call, const std::string& group) {
    // Static, because a reference to it is returned. A group that is not served thus looks like
    // one without levels, and the callers answer with an empty list instead of an error.
    static const std::map<int, ServedContent::Level> kNone;
    const auto found = call.Config.Served.Levels.find(group);
    return found == call.Config.Served.Levels.end() ? kNone : found->second;
}

}  // namespace

base::Json CheckVersion(Call& call) {
    api::CheckVersionResponse response;
    response.UpdateStatus = call.Conditions.UpdateStatus;
    response.IsUnderMaintenance = call.Conditions.IsUnderMaintenance;
    // These are the versions that Download insists on, so a client needs them before it can fetch
    // either payload.
    response.SpecVersion = call.Config.Served.GameData.Version;
    response.LanguageVersion = call.Config.Served.Language.Version;
    return base::ToJson(response);
}

base::Json GetGameData(Call& call) {
    return Download(call, call.Config.Served.GameData);
}

base::Json GetLanguage(Call& call) {
    return Download(call, call.Config.Served.Language);
}

base::Json ListLevelIds(Call& call) {
    const auto request = call.ReadQuery<api::LevelIdListRequest>();
    const auto first = base::ParseInt(*request.Id);
    if (!first || request.Limit > kMaxLevelIds) throw Refusal::Invalid("The id is no number, or the limit is over 50.");

    // Past the last level the list is empty, not an error: whoever has cleared everything asks there at each start.
    const auto& levels = LevelsOf(call, *request.Group);
    api::LevelIdListResponse response;
    // Starts at the asked id or, if there is no such level, at the next higher one: with levels 1,
    // 2 and 5, asking from 3 gives 5.
    for (auto level = levels.lower_bound(*first); level != levels.end(); ++level) {
        // Tested before the id is added, so a limit of 0 or less gives an empty list. The signed
        // size keeps the comparison right for a negative limit.
        if (std::ssize(response.Ids) >= request.Limit) break;
        response.Ids.push_back(std::to_string(level->first));
    }
    return base::ToJson(response);
}

base::Json GetLevelSnapshot(Call& call) {
    const auto request = call.ReadBody<api::LevelSnapshotRequest>();
    if (std::ssize(request.HavingLevels) > kMaxLevelIds) throw Refusal::Invalid("There are over 50 levels.");

    const auto& levels = LevelsOf(call, *request.Group);
    api::LevelSnapshotListResponse response;
    for (const api::HavingLevelDto& held : request.HavingLevels) {
        // An id that is no number is looked up as 0, so one bad entry does not fail the whole
        // request.
        const auto found = levels.find(base::ParseInt(*held.Id).value_or(0));
        // Only levels with newer patches are sent: a client that holds patch 2 of a level served
        // at 3 gets it, one that holds 3 does not. Levels that are not served are passed over
        // silently.
        if (found == levels.end() || found->second.PatchCount <= held.PatchCount) continue;
        response.Levels.push_back({{}, *held.Id, found->first, found->second.PatchCount, found->second.Text});
    }
    return base::ToJson(response);
}

}  // namespace local_server
