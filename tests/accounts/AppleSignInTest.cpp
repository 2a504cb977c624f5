/*
 * Runs Sign in with Apple through its simulated sheet, first on the service itself and then
 * through the social connection built on it. The fixture registers the service, listens to its
 * events and collects tokens, errors and callback results in separate lists. Answers arrive over
 * later frames, so a test starts an action, operates the sheet with SignIn and waits until a list
 * has grown. The name and error translations are checked without a game.
 */
#include "accounts/account/IOrvoAccountService.h"
#include "accounts/apple/AppleSignInService.h"
#include "accounts/social/AppleConnectionService.h"
#include "app/base/constants/EventIds.h"
#include "framework/game/GameServices.h"
#include "framework/services/ServiceLocator.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

/// A game with Sign in with Apple, which the game itself does not offer.
class AppleSignInTest : public GameTest {
protected:
    // The base fixture has already started the game, so the service is added to the running
    // locator. Listeners go on before Initialize, so that nothing it raises is missed.
    AppleSignInTest() {
        ServiceLocator::Instance().LoadServices({ServiceEntry::Of<IAppleSignInService>(apple)});
        apple->OnLoggedIn.Add(this, [this](const AppleSignInLoginEventArgs& event) {
            tokens.push_back(event.AppleIdCredential->identityToken);
        });
        apple->OnError.Add(this, [this](const AppleSignInErrorEventArgs& event) { errors.push_back(event.Error); });
        apple->Initialize();
    }

    // The cancel button serves as the sign that the sheet is open. No name means cancelling; a
    // name is typed and confirmed.
    void SignIn(const std::optional<std::string>& name) {
        player.WaitFor("standInCancel");
        if (!name) {
            player.Tap("standInCancel");
            return;
        }
        player.Tap("standInName");
        player.Type(*name);
        player.Tap("standInConfirm");
    }

    Ref<AppleSignInService> apple = MakeRef<AppleSignInService>();
    std::vector<std::string> tokens;
    std::vector<AppleSignInErrors> errors;
    std::vector<std::string> outcomes;
    Action<> succeeded = [this] { outcomes.push_back("success"); };
    Action<bool> failed = [this](bool cancelled) { outcomes.push_back(cancelled ? "cancelled" : "failed"); };
};

TEST_F(AppleSignInTest, TheSheetSignsInOnceAndTheDevicesCredentialAfterwards) {
    EXPECT_FALSE(apple->IsBound());
    bool asked = false;
    // Before the first sign-in there is no user to ask about, so the second callback runs and the
    // state callback does not.
    apple->GetIdCredentialState([&](AppleCredentialState) { asked = true; }, [&] { outcomes.push_back("no user"); });

    apple->Login(succeeded, failed);
    SignIn("Mary Read");
    // The count is 2 because "no user" is already in the list.
    player.WaitUntil("the sign-in", [&] { return outcomes.size() == 2; });
    EXPECT_THAT(outcomes, ElementsAre("no user", "success"));
    EXPECT_FALSE(asked);
    EXPECT_TRUE(apple->IsBound());
    // The two spaces are what ConcatenatedName puts between given and family name, and they are
    // kept as they are.
    EXPECT_EQ(apple->GetMe()->Name, "Mary  Read");
    ASSERT_EQ(tokens.size(), 1u);

    // The second time no sheet is shown.
    apple->Login(succeeded, failed);
    player.WaitUntil("the quiet sign-in", [&] { return outcomes.size() == 3; });
    EXPECT_FALSE(player.Sees("standInCancel"));
    EXPECT_EQ(tokens.size(), 2u);
    // The user id is the part of the token before its first dot: a token "u1.abc" would give "u1".
    EXPECT_EQ(apple->GetMe()->UserId, tokens[0].substr(0, tokens[0].find('.')));

    // An optional tells "not answered yet" from any real state, so the wait ends on whatever
    // answer comes and the next check judges it.
    std::optional<AppleCredentialState> state;
    apple->GetIdCredentialState([&](AppleCredentialState answer) { state = answer; }, {});
    player.WaitUntil("the state", [&] { return state.has_value(); });
    EXPECT_EQ(state, AppleCredentialState::Authorized);

    int revoked = 0;
    apple->OnCredentialsRevoked.Add(this, [&] { ++revoked; });
    // Revoking ends the binding without a call to Logout, and the event tells listeners about it.
    apple->Manager()->RevokeCredentials();
    player.WaitUntil("the revocation", [&] { return revoked > 0; });
    EXPECT_FALSE(apple->IsBound());
    reports.Take("Credentials have been revoked");
}

TEST_F(AppleSignInTest, ACancelledSheetReportsACancellationAndUnbinds) {
    apple->Login(succeeded, failed);
    SignIn(std::nullopt);
    player.WaitUntil("the answer", [&] { return !outcomes.empty(); });
    // Cancelling is reported twice: to the callback with true, and to OnError with Canceled.
    EXPECT_THAT(outcomes, ElementsAre("cancelled"));
    EXPECT_THAT(errors, ElementsAre(AppleSignInErrors::Canceled));
    EXPECT_FALSE(apple->IsBound());

    int loggedOut = 0;
    apple->OnLoggedOut.Add(this, [&] { ++loggedOut; });
    // The player is not bound here, yet logging out still raises OnLoggedOut once and calls the
    // success callback, both before Logout returns.
    apple->Logout(succeeded, {});
    EXPECT_EQ(loggedOut, 1);
    EXPECT_EQ(outcomes.back(), "success");
    reports.TakeAll();
}

TEST(AppleSignInNames, NamesAndErrorsAreTranslated) {
    // The empty prefix and suffix add no space at either end, while the gap between the two names
    // stays double. Without any name the result is nullopt, not an empty text.
    EXPECT_EQ(AppleSignInService::ConcatenatedName(
                  AppleFullName{.namePrefix = "", .givenName = "Anne", .familyName = "Bonny", .nameSuffix = ""}),
              "Anne  Bonny");
    EXPECT_EQ(AppleSignInService::ConcatenatedName(std::nullopt), std::nullopt);
    EXPECT_EQ(AppleSignInErrorsExtension::ToInternalError(1002), AppleSignInErrors::InvalidResponse);
    // A code without a counterpart becomes Unknown and is not an error in itself.
    EXPECT_EQ(AppleSignInErrorsExtension::ToInternalError(1005), AppleSignInErrors::Unknown);
    EXPECT_EQ(AppleSignInErrorEventArgs(AppleSignInErrors::Failed, std::nullopt).ErrorMessage,
              "The authorization attempt failed");
    const auto [nonce, state] = AppleSignInService::GetNonceAndState();
    // The prefix is 15 characters long, and the state needs a prefix of equal length, because what
    // follows must be the same in both.
    EXPECT_EQ(nonce.substr(15), state.substr(15));
    EXPECT_EQ(nonce.substr(0, 15), "ORVO_SNS_NONCE_");
}

TEST_F(AppleSignInTest, TheAppleConnectionUsesTheAccountsTokenOnceItHasOne) {
    const auto connection = MakeRef<AppleConnectionService>();
    connection->Initialize();
    EventRecorder<> loaded{Constants::EVENT_SOCIAL_CONNECTION_LOADED_USER};
    std::vector<bool> answers;
    connection->Login([&](bool loggedIn) { answers.push_back(loggedIn); });
    SignIn("Anne Bonny");
    player.WaitUntil("the user", [&] { return !loaded.ids.empty(); });
    // Until the account has authenticated, the connection hands out Apple's identity token, which
    // the fixture's own listener has recorded too.
    EXPECT_EQ(connection->GetAuthToken(), tokens.back());
    EXPECT_EQ(connection->GetNickname(), "Anne  Bonny");

    // Raising the event by hand stands for the account's log-in; from then on its token takes the
    // place of Apple's.
    GameServices::OrvoAccountService()->Authenticated.Raise({"the-account-token"});
    EXPECT_EQ(connection->GetAuthToken(), "the-account-token");
    connection->Login([&](bool loggedIn) { answers.push_back(loggedIn); });
    // Two log-ins were asked for but one answer has come: the sheet's success alone had not
    // answered the first.
    EXPECT_THAT(answers, ElementsAre(true));
}

}  // namespace
}  // namespace brinehold
