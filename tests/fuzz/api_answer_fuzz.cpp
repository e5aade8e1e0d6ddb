// Any answer goes through the envelope's readers and then reads as a record, or is refused with a JSON error. What was
// read can be written and read again.

#include "api/auth_client.h"
#include "api/driftmark_post_client.h"
#include "api/leaderboard_client.h"
#include "api/level_client.h"
#include "api/player_data_client.h"
#include "api/records/chat_frames.h"
#include "api/shop_client.h"
#include "api/spec_client.h"
#include "backend/http/envelope_handlers.h"

namespace {

// Only a JsonError while reading counts as a refusal. Writing and reading again stand outside the
// try, so an exception there ends the run as a finding.
template <class Record>
void ReadAs(const base::Json& json) {
    Record record;
    try {
        base::ReadJson(json, record);
    } catch (const base::JsonError&) {
        return;
    }
    base::FromJsonText<Record>(base::ToJsonText(record));
    // Records without this method skip the call at compile time.
    if constexpr (requires { record.GetDataAsString(); }) record.GetDataAsString();
}

template <class... Records>
void ReadAsEach(const base::Json& json) {
    (ReadAs<Records>(json), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    using namespace api;
    using namespace backend::EnvelopeParser;
    const auto root = TryParse(base::AsText({data, size}));
    if (!root) return 0;

    // Outside any try: once the root has parsed, taking out and parsing its data must not throw.
    const base::Json payload = base::Json::Parse(ExtractDataBytes(*root));
    // This record is read from the envelope itself, the others from its data.
    ReadAs<UserInactiveResponse>(*root);
    ReadAsEach<AuthenticateResponse, CheckVersionResponse, SpecDataResponse, PlayerDataListResponse,
               LevelSnapshotListResponse, DriftmarkPostListResponse, LeaderboardListResponse, ShopPurchaseResult>(
        payload);
    // These readers may refuse the answer with a JsonError; any other exception escapes to the
    // fuzzer.
    try {
        HasExtraErrorData(*root);
        ExtractResponseStatus(*root);
        ExtractErrorInfo(*root);
        ReadChatFrame(payload);
    } catch (const base::JsonError&) {
    }
    return 0;
}
