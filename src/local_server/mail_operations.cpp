// The mailbox. The server only keeps each post's state; the client grants what a claim answers with.

#include "api/net_error_code.h"
#include "local_server/operations.h"

namespace local_server {
namespace {

using api::PostStatus;
using Post = api::DriftmarkPostListItem;
namespace Code = api::NetErrorCode;

// The end itself already counts as expired. A post whose date is absent or does not parse does not
// expire.
bool IsExpired(const Post& post, base::DateTime now) {
    const auto end = base::DateTime::Parse(post.ExpiredAt.value_or(""));
    return end && *end <= now;
}

// Looks only through the caller's own posts, so another player's id is answered as not found. The
// reference leads into `call.Caller`, a copy of the account: a change to the post lasts only if
// the operation then stores the caller.
Post& AskedPost(Call& call) {
    const std::int64_t id = call.ReadBody<api::PostActionRequest>().PostId;
    for (Post& post : call.Caller.Posts) {
        if (post.Id != id) continue;
        if (IsExpired(post, call.Now())) {
            throw Refusal{backend::HttpStatus::BadRequest, Code::POST_EXPIRED, "Post is expired."};
        }
        return post;
    }
    throw Refusal{backend::HttpStatus::NotFound, Code::POST_NOT_FOUND, "Post not found."};
}

}  // namespace

// Only appends to `account`; storing it is left to the caller.
void DeliverWelcomeMail(Call& call, Account& account) {
    for (const Seeds::Mail& mail : call.Config.Seeds.WelcomeMail) {
        Post& post = account.Posts.emplace_back();
        post.Id = call.Accounts.NextNumber("posts");
        post.PlayerId = account.PlayerId;
        post.Rewards = mail.Rewards;
        post.LocalizedContent.emplace().push_back({{}, "en", mail.Title, mail.Message});
        post.CreatedBy = "system";
        post.CreatedAt = call.Now().ToIso8601();
        // With 7 valid days the post ends a week from now. With 0 the date stays unset.
        if (mail.ValidDays > 0) post.ExpiredAt = call.Now().AddDays(mail.ValidDays).ToIso8601();
    }
}

base::Json ListPosts(Call& call) {
    // Expired posts are dropped from a copy, so they stay in the account. They go before the page
    // is cut and do not use up its limit.
    std::vector<Post> posts = call.Caller.Posts;
    std::erase_if(posts, [&](const Post& post) { return IsExpired(post, call.Now()); });
    return FirstPage<api::DriftmarkPostListResponse>(std::move(posts), call.ReadQuery<api::PostListRequest>().Limit);
}

base::Json ReadPost(Call& call) {
    // The game does not wait for a read, so one may arrive after the claim.
    Post& post = AskedPost(call);
    // Without this test a late read would turn a rewarded post back to read, and the next claim
    // would pay out again.
    if (post.PostStatus == PostStatus::New) post.PostStatus = PostStatus::Read;
    call.Accounts.Store(call.Caller);
    return NoData();
}

base::Json ClaimPost(Call& call) {
    Post& post = AskedPost(call);
    api::DriftmarkPostClaimResponse response;
    // The exchange marks the post and gives its former state in one step. The first claim finds it
    // new or read and gets the rewards; a repeated one finds it rewarded and gets none.
    response.AlreadyClaimed = std::exchange(post.PostStatus, PostStatus::Rewarded) == PostStatus::Rewarded;
    if (!response.AlreadyClaimed) response.Rewards = post.Rewards;
    call.Accounts.Store(call.Caller);
    return base::ToJson(response);
}

}  // namespace local_server
