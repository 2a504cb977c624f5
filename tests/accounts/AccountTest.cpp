/*
 * Covers the player's identity from the locally made user id to the game account: registering,
 * logging in, linking social identities, and retrying failed log-ins. StartAccount builds a new
 * account service on the current storage, so Relaunch followed by StartAccount acts as a later
 * start of the game. Results are read from the ordered outcomes list, from stored values and from
 * the requests that reached the backend. The last test checks the token parser alone.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "accounts/account/AuthenticationHelpers.h"
#include "accounts/account/OrvoAccountService.h"
#include "accounts/account/OrvoAccountToken.h"
#include "accounts/account/OrvoOrvoAccountApiAdapter.h"
#include "backend/social/FacebookPeer.h"
#include "framework/rest/RestErrorResponse.h"
#include "platform/async/Time.h"
#include "platform/device/Encoding.h"
#include "platform/device/Files.h"
#include "support/WebServiceTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

class AccountTest : public WebServiceTest {
protected:
    // The handlers are added before Load so that the log-in which loading begins is recorded, and
    // Settle lets it finish before the test goes on.
    void StartAccount() {
        account = MakeRef<OrvoAccountService>();
        account->Authenticated.Add(this, Note("authenticated"));
        account->AuthenticationFailed.Add(this, Note("failed"));
        Load<IOrvoAccountService>(account);
        Settle();
    }

    Ref<OrvoAccountService> account;
};

TEST_F(AccountTest, TheUserIdIsMadeOnceAndReplacedOnlyWhenUnusable) {
    const std::string first = user->GetUserId();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_TRUE(user->IsFirstInstall());
    Relaunch();
    EXPECT_EQ(user->GetUserId(), first);

    // The first value has the right form of 32 hexadecimal digits and is refused all the same, so
    // matching the pattern is not enough. Replacing the id does not make the start count as a
    // first install.
    for (const char* unusable : {"521214d453fe36d20ac094dec9916bbd", ""}) {
        db->SetString("userService_UserId", unusable, true);
        Relaunch();
        EXPECT_NE(user->GetUserId(), unusable);
        EXPECT_EQ(db->GetString("userService_UserId"), user->GetUserId());
        EXPECT_FALSE(user->IsFirstInstall());
    }
}

TEST_F(AccountTest, RegistersThenLogsInAndLinksOnlyWhatChanged) {
    StartAccount();
    const std::string token = account->GetOrvoAccountToken();
    EXPECT_NE(account->GetGameAccountId(), "");
    Relaunch();
    StartAccount();
    EXPECT_EQ(account->GetOrvoAccountToken(), token);
    EXPECT_EQ(peers.Requests("/account/link").size(), 0u);

    // Changing the stored id behind the service's back makes the next start link it. The second
    // pass finds nothing new, so two starts give one link request, and all four starts together
    // give one registration.
    db->SetString("userService_UserId", "other", true);
    for (int start = 0; start < 2; ++start) {
        Relaunch();
        StartAccount();
    }
    EXPECT_EQ(peers.Requests("/account/link").size(), 1u);
    EXPECT_EQ(LastBody("/account/link")["localAuthIDs"].Dump(), R"([{"type":"mistrael_user_id","value":"other"}])");
    EXPECT_EQ(peers.Requests("/account/register").size(), 1u);
}

TEST_F(AccountTest, TheTokenIsInNoFileThatOthersCanRead) {
    StartAccount();
    int holders = 0;
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
        // The search is for the name under which the token is stored, not its value. The
        // regular-file check comes first because the result of ReadIfExists is dereferenced
        // without a test.
        if (file.is_regular_file() &&
            Files::ReadIfExists(file.path())->find("orvoaccount_token") != std::string::npos) {
            using std::filesystem::perms;
            // Every permission bit of group and others must be off: mode 0600 passes, while 0644
            // leaves 0044 and fails.
            EXPECT_EQ(file.status().permissions() & (perms::group_all | perms::others_all), perms::none);
            ++holders;
        }
    }
    // Without this check the test would pass if no file held the token at all.
    EXPECT_GT(holders, 0);
}

TEST_F(AccountTest, AForgedTokenOrAnswerFailsAndChangesNothing) {
    StartAccount();
    const std::string token = account->GetOrvoAccountToken();
    // The answer reports success, but its token must not replace the stored one.
    Answer("/account/login", R"({"status": "ok", "header": "forged", "orvoAccountToken": "stolen.token.text"})");
    account->Reload();
    Settle();
    EXPECT_EQ(account->GetOrvoAccountToken(), token);

    // One added character spoils the token. The log-in fails, yet the stored text stays as it is
    // and is not cleared or replaced by a new registration.
    db->SetString("orvoaccount_token", token + "x");
    account->Reload();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("authenticated", "failed", "failed"));
    EXPECT_EQ(account->GetOrvoAccountToken(), token + "x");
}

TEST_F(AccountTest, ASocialIdentityLeadsBackToTheAccountThatOwnsIt) {
    StartAccount();
    const std::string owner = account->GetGameAccountId();
    std::vector<bool> idChanges;
    account->LinkGlobalAuthIdSucceeded.Add(this, [&](const auto& link) { idChanges.push_back(link.IdChanged); });
    account->LinkGlobalAuthIdFailed.Add(this, Note("link failed"));
    const std::string anne = With<backend::FacebookPeer>([](auto& facebook) { return facebook.AccessTokenFor("71"); });
    account->LinkGlobalAuthId("", "facebook", Note("linked"), Note("error"));
    account->LinkGlobalAuthId(anne, "pigeon", Note("linked"), Note("error"));
    // Whoever knows a player's Facebook id must not be handed that player's account.
    account->LinkGlobalAuthId("71.forged", "facebook", Note("linked"), Note("error"));
    Settle();
    account->LinkGlobalAuthId(anne, "facebook", Note("linked"), Note("error"));
    // Three calls are refused but just two answer, each with the event first and its callback
    // second; the remaining one is silent. The valid link comes after Settle, so its entry is
    // last.
    EXPECT_THAT(TakeOutcomes(), ElementsAre("authenticated", "link failed", "error", "link failed", "error", "linked"));

    account->Logout(true);
    EXPECT_EQ(account->GetGameAccountId(), "");
    Settle();
    EXPECT_NE(account->GetGameAccountId(), owner);
    // The identity already belongs to the first account, so linking it from the new one switches
    // back to the owner. That is the true in idChanges; the first link kept the account and gave
    // false.
    account->LinkGlobalAuthId(anne, "facebook", {}, {});
    Settle();
    EXPECT_EQ(account->GetGameAccountId(), owner);
    EXPECT_THAT(idChanges, ElementsAre(false, true));
}

// Fails every log-in at once with the chosen kind of error and notes the time, so the gaps between
// attempts can be measured.
struct FailingAccountApi : OrvoOrvoAccountApiAdapter {
    void Login(const LoginRequest&, Success<LoginResponse>, Failure failure, bool) override {
        attempts.push_back(Time::RealTime());
        failure(MakeRef<RestErrorResponse>(1, "no", std::nullopt, kind));
    }

    HttpError kind = HttpError::Client;
    std::vector<double> attempts;
};

TEST_F(AccountTest, OnlyPassingFailuresAreRetriedAndOnlySevenTimes) {
    const auto api = MakeRef<FailingAccountApi>();
    const auto logIn = [&] {
        const auto scheduler = ServiceLocator::Instance().GetService<ITaskSchedulerService>();
        // The test keeps no reference to the helper, so the helper has to stay alive by other
        // means until its last retry.
        MakeRef<LoginHelper>(scheduler, api, "user", "token")->Authenticate(Note("in"), Note("failed"));
    };
    logIn();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("failed"));

    api->kind = HttpError::Network;
    api->attempts.clear();
    logIn();
    // The loop must run past the last gap of about 2048 seconds, which leaves roughly 950 steps
    // for the six gaps before it. With too few steps the eighth attempt and the single "failed"
    // would not come.
    for (int second = 0; second < 3000; ++second) {
        Slot<FrameLoop>().Step(1);
    }
    EXPECT_THAT(outcomes, ElementsAre("failed"));
    // One first attempt and seven retries.
    ASSERT_EQ(api->attempts.size(), 8u);
    EXPECT_NEAR(api->attempts.at(7) - api->attempts.at(6), 2048, 2);
}

TEST(OrvoAccountTokenTest, OnlyAWellFormedTokenHasAnAccountId) {
    const std::string claims = Encoding::ToBase64Url(R"({"sub":"a?>b"})");
    EXPECT_EQ(OrvoAccountToken::GetGameAccountId("h." + claims + ".s"), "a?>b");
    // A token needs exactly three parts and a middle part that can be read as claims. Anything
    // else gives an empty id, not an exception.
    for (const std::string& bad :
         std::vector<std::string>{"", "h." + claims, "h." + claims + ".s.x", "h.!!.s", "h..s", "h.bm8.s"}) {
        EXPECT_EQ(OrvoAccountToken::GetGameAccountId(bad), "") << bad;
    }
}

}  // namespace
}  // namespace brinehold
