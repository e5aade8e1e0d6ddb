/*
 * Checks the platform sign-in helpers, with stub services standing in for the web and Facebook
 * logins. Each stub answers inside the call, so a result can be read right after the sign-in
 * starts, without pumping the engine. A failed sign-in shows as an empty user id, or as the name
 * of the result for Apple's web login.
 */
#include <gmock/gmock.h>

#include "backend/signin/velmora_platform_auth.h"
#include "support/backend_rig.h"
#include "support/log_capture.h"

namespace backend {
namespace {

using namespace VelmoraPlatformAuth;
using engine::Engine;
using SignIn = support::EngineTest;

TEST_F(SignIn, OnADesktopOnlyTheManualGamesSignInGivesAnId) {
    support::LogCapture log;
    // The five attempts finish at once with an empty id, and together they log a single warning.
    for (const auto& attempt : {GoogleSigninAsync(), GooglePlayGamesSigninAsync(), GameCenterSigninAsync(),
                                AppleSigninAsync(), FacebookSigninAsync()}) {
        EXPECT_EQ(attempt.Result(), "");
    }
    EXPECT_EQ(log.Warnings().size(), 1u);

    auto& games = Engine::Service<platform::PlayGamesService>();
    games.ManuallyAuthenticate([](auto status) { EXPECT_EQ(status, platform::SignInStatus::Success); });
    EXPECT_THAT(games.GetUserId(), testing::MatchesRegex("local-[0-9a-f]{16}"));
}

TEST_F(SignIn, ReadsTheAnswerOfApplesWebLogin) {
    struct Browser final : platform::AppleSignInService {
        explicit Browser(std::string answer) : answer(std::move(answer)) {}
        void LoginInBrowser(const std::string&, const std::string&,
                            std::function<void(const std::string&)> done) override {
            done(answer);
        }
        std::string answer;
    };
    const std::pair<std::string, std::string> cases[] = {{R"({"sub":"u1"})", "u1"},
                                                         {R"({"sub":""})", "FAIL"},
                                                         {"{", "FAIL"},
                                                         {"ActivityNotFoundException", "FAIL_NOT_FOUND_BROWSER"}};
    for (const auto& [answer, expected] : cases) {
        Engine::Provide<platform::AppleSignInService>(std::make_unique<Browser>(answer));
        std::string outcome;
        // On failure user is empty and the result's name is kept instead. An answer that parses
        // but has an empty sub is as much a failure as broken JSON.
        AppleSignin(
            [&](EnumSignResult result, const auto& user) { outcome = user ? user->UserId : base::EnumName(result); });
        EXPECT_EQ(outcome, expected);
    }
}

TEST_F(SignIn, ALimitedFacebookLoginMustReturnOurNonce) {
    struct Facebook final : platform::FacebookLoginService {
        explicit Facebook(std::string nonceSuffix) : nonceSuffix(std::move(nonceSuffix)) {}
        void LogInWithTracking(platform::LoginTracking, const Permissions& permissions, const std::string& nonce,
                               Callback done) override {
            // The caller passes email first, so the service is given the permissions in another
            // order.
            EXPECT_THAT(permissions, testing::ElementsAre("public_profile", "email"));
            done({.AuthenticationToken = "t", .Nonce = nonce + nonceSuffix});
        }
        std::optional<std::string> CurrentProfileUserId() const override { return "u1"; }
        std::string nonceSuffix;
    };
    // The suffix decides the outcome: with none the nonce comes back as sent, with x it differs
    // and the login is refused, although CurrentProfileUserId offers u1 both times.
    for (const auto& [suffix, expected] : {std::pair("", "u1"), {"x", ""}}) {
        Engine::Provide<platform::FacebookLoginService>(std::make_unique<Facebook>(suffix));
        const auto userId = SignInAsUserIdAsync([](SignHandler handler) {
            InternalVelmoraFacebookSign::SignIn(handler, platform::LoginTracking::Limited, {"email", "public_profile"});
        });
        EXPECT_EQ(userId.Result(), expected);
    }
}

}  // namespace
}  // namespace backend
