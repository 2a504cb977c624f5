/*
 * Plays Facebook log-in and the features behind it in a running game: the connection's events,
 * both log-in types, the data use option, pictures, scores and friends. A test usually logs in
 * through the simulated sheet, waits for an event or callback, and then checks the service, the
 * SDK or the requests the backend received. Connection is the social layer that also links the
 * account, while Facebook is the service beneath it. Because answers come over later frames, waits
 * are tied to growing lists or counters, and recorders are created before the action they observe.
 */
#include "accounts/facebook/FacebookRequests.h"
#include "accounts/facebook/FacebookService.h"
#include "accounts/facebook/PictureImplementation.h"
#include "accounts/facebook/ScoreImplementation.h"
#include "accounts/social/FacebookConnectionService.h"
#include "app/base/constants/EventIds.h"
#include "backend/LocalBackend.h"
#include "compliance/consent/ConsentStatus.h"
#include "framework/game/GameServices.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/services/ServiceLocator.h"
#include "online_ui/cloud/CloudSettingsPanelViewPresenter.h"
#include "platform/render/Input.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/vendors/FacebookSdk.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/Frames.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/cloud_settings_panel.h"
#include "ui/panel_ids/loading_cloud.h"

namespace brinehold {
namespace {

using backend::Response;
using testing::ElementsAre;
using testing::HasSubstr;

class FacebookTest : public GameTest {
protected:
    // The service is registered under its interface, and the cast gives access to members that the
    // interface may not offer. It is looked up on each call, so no reference is held across
    // player.Restart().
    FacebookService& Facebook() const {
        return static_cast<FacebookService&>(*ServiceLocator::Instance().GetService<IFacebookService>());
    }
    FacebookConnectionService& Connection() const { return Get<FacebookConnectionService>(); }

    /// Answers the stand-in's log-in sheet.
    void LogInAs(const std::string& name) {
        player.WaitFor("standInConfirm");
        player.Tap("standInName");
        player.Type(name);
        player.Tap("standInConfirm");
    }

    // The log-in type is read from the preferences, so a test can switch it in the middle of a
    // session, even after logging in.
    void UseLimitedLogin() {
        GameServices::DB()->SetInt(FacebookService::LoginTypeKey, static_cast<int>(FacebookLoginType::LimitedLogin));
    }
};

TEST_F(FacebookTest, AConnectionCountsOnceTheAccountHasLinkedItAndOutlivesARestart) {
    EventRecorder<SocialProviderConnectionEventData> changes{Constants::EVENT_SOCIAL_CONNECTION_STATE_CHANGED};
    EventRecorder<> loaded{Constants::EVENT_SOCIAL_CONNECTION_LOADED_USER};
    std::vector<bool> answers;
    EXPECT_TRUE(Connection().IsInitialised());
    Connection().Login([&](bool loggedIn) { answers.push_back(loggedIn); });
    LogInAs("Anne Bonny");
    player.WaitUntil("the link", [&] { return !changes.values.empty(); });

    // The link has been announced, but the callback of this first log-in has not been called. Code
    // that needs to know must listen for the state event.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(changes.values[0].connected);
    EXPECT_EQ(changes.values[0].id, Connection().GetUserId());
    EXPECT_EQ(changes.values[0].authToken, Connection().GetAuthToken());
    EXPECT_TRUE(Facebook().IsBound());
    player.WaitUntil("the profile", [&] { return !loaded.ids.empty(); });
    EXPECT_EQ(Connection().GetNickname(), "Anne Bonny");

    Connection().Login([&](bool loggedIn) { answers.push_back(loggedIn); });
    // With the connection already in place, Login answers before it returns and needs no sheet.
    EXPECT_THAT(answers, ElementsAre(true));

    // The next start is logged in without the sheet.
    const std::string userId = Connection().GetUserId();
    player.Restart();
    EXPECT_TRUE(Connection().IsLoggedIn());
    EXPECT_EQ(Connection().GetUserId(), userId);
}

TEST_F(FacebookTest, ALogOutWithoutACallbackAnnouncesTheLastTokenAndId) {
    EventRecorder<SocialProviderConnectionEventData> changes{Constants::EVENT_SOCIAL_CONNECTION_STATE_CHANGED};
    Connection().Login({});
    LogInAs("Mary Read");
    player.WaitUntil("the link", [&] { return !changes.values.empty(); });
    // A copy, because the recorder's list goes on growing and the values are compared again at the
    // end.
    const SocialProviderConnectionEventData connected = changes.values[0];

    int called = 0;
    // With a callback, Logout calls it and raises no state event, so the count of changes stays at
    // 1. A second Logout finds nobody logged in and does not even call the callback.
    Connection().Logout([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(changes.values.size(), 1u);
    EXPECT_FALSE(Facebook().IsBound());
    Connection().Logout([&] { ++called; });
    EXPECT_EQ(called, 1);

    Connection().Login({});
    LogInAs("Mary Read");
    player.WaitUntil("the second link", [&] { return changes.values.size() == 2; });
    // Without a callback the state event is raised instead. It still carries the id and token of
    // the ended connection, although GetUserId is already empty when the checks run.
    Connection().Logout();
    ASSERT_EQ(changes.values.size(), 3u);
    EXPECT_FALSE(changes.values[2].connected);
    EXPECT_EQ(changes.values[2].id, connected.id);
    EXPECT_EQ(changes.values[2].authToken, connected.authToken);
    EXPECT_EQ(Connection().GetUserId(), "");
}

TEST_F(FacebookTest, ACancelledSheetAnswersFalse) {
    std::vector<bool> answers;
    Connection().Login([&](bool loggedIn) { answers.push_back(loggedIn); });
    player.WaitFor("standInCancel");
    player.Tap("standInCancel");
    player.WaitUntil("the answer", [&] { return !answers.empty(); });
    EXPECT_THAT(answers, ElementsAre(false));
}

// The cloud's overlay waits behind the sheet for the log-in's answer, which every way of closing the sheet must give.
TEST_F(FacebookTest, ASheetClosedWithoutItsButtonsCancelsTheLogInAndLiftsTheOverlay) {
    // None of these ways touches the confirm or cancel button. While the name is being typed, the
    // first Escape ends just the typing and the sheet stays; the second one closes it. The last
    // way destroys the sheet's object directly, without any input.
    const std::vector<std::pair<std::string, std::function<void()>>> dismissals = {
        {"the back key", [&] { player.Press(Key::Escape); }},
        {"the back key after typing",
         [&] {
             player.Tap("standInName");
             player.Press(Key::Escape);
             player.Step();
             EXPECT_TRUE(player.Sees("standInLogin"));
             player.Press(Key::Escape);
         }},
        {"the sheet going", [&] { Scene::Find("standInLogin")->Destroy(); }},
    };
    for (const auto& [way, dismiss] : dismissals) {
        SCOPED_TRACE(way);
        // The panel is opened afresh in each round and closed at its end, so one way of closing
        // cannot affect the next.
        const auto panel =
            Get<GUIService>().OpenPanelView<CloudSettingsPanelViewPresenter>(Constants::PANEL_ID_CLOUD_SETTINGS_PANEL);
        panel->Setup();
        player.Tap("connectButton");
        player.WaitFor("standInLogin");
        // The overlay has to be seen open first, or the later wait for it to go would prove
        // nothing.
        EXPECT_TRUE(Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_LOADING_CLOUD));

        dismiss();
        player.WaitUntilGone("standInLogin");
        player.WaitUntil("the overlay to go",
                         [&] { return !Get<GUIService>().IsPanelOpen(Constants::PANEL_ID_LOADING_CLOUD); });
        EXPECT_FALSE(Connection().IsLoggedIn());
        Get<GUIService>().ClosePanelView(Constants::PANEL_ID_CLOUD_SETTINGS_PANEL);
    }
}

TEST_F(FacebookTest, LimitedDataUseFollowsTheCCPAAnswer) {
    using Listener = FacebookService::FacebookCoreCCPAListenerService;
    const Ref<Listener> listener = ServiceLocator::Instance().GetService<Listener>();
    FacebookSdk& sdk = Slot<FacebookSdk>();
    // Refusing sets the LDU option and passes the last argument on as the state, here 1000.
    // Accepting replaces the options with an empty list.
    listener->FacebookSetLDU(ConsentStatus::Deny, 1, 1000);
    EXPECT_EQ(sdk.DataProcessingOptions(), std::vector<std::string>{"LDU"});
    EXPECT_EQ(sdk.DataProcessingState(), 1000);
    listener->FacebookSetLDU(ConsentStatus::Accept, 1, 1000);
    EXPECT_TRUE(sdk.DataProcessingOptions().empty());

    // An opt-out that was in force and is now withdrawn still applies once, to clear the option.
    GameServices::DB()->SetBool(Listener::CCPAAppliesKey, true);
    // Asking also changes what is stored: the first call returns true and clears the flag, so the
    // second returns false. Calling it an extra time beforehand would use up that one answer.
    EXPECT_TRUE(listener->IsCCPAApplies());
    EXPECT_FALSE(GameServices::DB()->GetBool(Listener::CCPAAppliesKey));
    EXPECT_FALSE(listener->IsCCPAApplies());
}

// Uses the bare application instead of GameTest, so the SDK has not been started by the game when
// the test begins.
class FacebookBeforeTheStartTest : public ApplicationTest {};

TEST_F(FacebookBeforeTheStartTest, ALogInBeforeFacebookHasStartedFailsAndStartsIt) {
    FacebookService facebook({"email"}, {}, false);
    std::vector<LoginFailureReason> reasons;
    facebook.Login({}, [&](LoginFailureReason reason) { reasons.push_back(reason); });
    // The log-in fails within the call and is not queued for later. The same call sets the SDK's
    // start going, which is finished two frames on.
    EXPECT_THAT(reasons, ElementsAre(LoginFailureReason::RequestError));
    StepFrames(2);
    EXPECT_TRUE(Slot<FacebookSdk>().IsInitialized());
    // Without the game there are no preferences for the start to read.
    reports.Take("IPersistencyService");
}

TEST_F(FacebookTest, TheLimitedLogInKeepsOnlyItsPermissionsAndChecksTheNonce) {
    EXPECT_EQ(Facebook().GetLimitedLoginAwarePermissions(std::vector<std::string>{"email", "user_friends"}),
              (std::vector<std::string>{"email", "user_friends"}));
    // The same list is filtered differently from here on: user_friends is dropped and email stays.
    UseLimitedLogin();
    EXPECT_EQ(Facebook().GetLimitedLoginAwarePermissions(std::vector<std::string>{"email", "user_friends"}),
              (std::vector<std::string>{"email"}));
    reports.Take("user_friends permission removed");

    EventRecorder<SocialProviderConnectionEventData> changes{Constants::EVENT_SOCIAL_CONNECTION_STATE_CHANGED};
    std::vector<LoginFailureReason> reasons;
    int successes = 0;
    // The searched text is 9 characters long, so at + 9 is the first character of the nonce, and
    // "abc" would become "xabc". The change applies to one answer, which lets the second log-in
    // below succeed.
    player.Backend().Inject({.path = "/facebook/login", .times = 1, .tamper = [](Response& response) {
                                 const std::size_t at = response.body.find(R"("nonce":")");
                                 response.body.insert(at + 9, "x");
                             }});
    Facebook().Login([&] { ++successes; }, [&](LoginFailureReason reason) { reasons.push_back(reason); });
    LogInAs("Grace O'Malley");
    player.WaitUntil("the refusal", [&] { return !reasons.empty(); });
    EXPECT_THAT(reasons, ElementsAre(LoginFailureReason::RequestNonceNotMatched));

    Facebook().Login([&] { ++successes; }, [&](LoginFailureReason reason) { reasons.push_back(reason); });
    LogInAs("Grace O'Malley");
    player.WaitUntil("the log-in", [&] { return successes > 0; });
    EXPECT_TRUE(Facebook().GetCurrentToken()->IsLimitedLoginAuthenticationToken());
    // Under this log-in type the id is checked against the SDK's current profile.
    EXPECT_EQ(Facebook().GetUserId(), Slot<FacebookSdk>().CurrentProfile()->userId);
    // The account service accepts the authentication token as proof of who the player is.
    player.WaitUntil("the link", [&] { return !changes.values.empty(); });
    EXPECT_TRUE(changes.values.back().connected);
    reports.TakeAll();
}

TEST_F(FacebookTest, PicturesUnderTheLimitedLogInAreOnlyThePlayersOwn) {
    Facebook().Login();
    LogInAs("Anne Bonny");
    player.WaitUntil("the log-in", [&] { return Facebook().IsLoggedIn(); });
    const std::string ownId = *Facebook().GetUserId();
    std::vector<std::string> outcomes;
    // Each call adds one entry, the picture's width or "failed", and the wait ends when the list
    // is longer than before. This keeps the calls in order and works for repeated results too.
    const auto fetch = [&](const std::string& id) {
        const std::size_t before = outcomes.size();
        PictureExtensions::GetPicture(
            Facebook(), id, [&](const Ref<Texture>& picture) { outcomes.push_back(std::to_string(picture->Width())); },
            [&] { outcomes.push_back("failed"); });
        player.WaitUntil("the picture", [&] { return outcomes.size() > before; });
    };
    player.Backend().RecordRequests();
    // The slashes must be escaped so that the id stays one path segment. Left as they are, the
    // path would climb to the player's own picture and the fetch would wrongly succeed.
    fetch("1/../" + ownId);
    EXPECT_THAT(player.Backend().Requests("/facebook/graph/1%2F..%2F").size(), 1u);

    UseLimitedLogin();
    // Under the limited log-in another person's picture fails and nothing is cached for that id,
    // while the player's own arrives 200 wide.
    fetch("10000000000099");
    fetch(ownId);
    EXPECT_THAT(outcomes, ElementsAre("failed", "failed", "200"));
    EXPECT_FALSE(Facebook().Picture->GetCached("10000000000099"));
    reports.TakeAll();
}

TEST_F(FacebookTest, AScoreOfNoneIsNeverKeptSoItIsAskedForEachTime) {
    Facebook().Login();
    LogInAs("Anne Bonny");
    player.WaitUntil("the log-in", [&] { return Facebook().IsLoggedIn(); });
    int updates = 0;
    Facebook().OnScoreUpdate.Add(this, [&] { ++updates; });
    std::vector<std::int64_t> scores;
    const auto myScore = [&] {
        const std::size_t before = scores.size();
        // A failure is noted as -1, which cannot be mistaken for the scores 0 and 42 used here and
        // still ends the wait.
        ScoreExtensions::GetMyScore(
            Facebook(), [&](std::int64_t score) { scores.push_back(score); }, [&] { scores.push_back(-1); });
        player.WaitUntil("the score", [&] { return scores.size() > before; });
    };
    bool posted = false;
    ScoreExtensions::SetScore(Facebook(), 0, [&] { posted = true; }, {});
    player.WaitUntil("the post", [&] { return posted; });
    EXPECT_EQ(updates, 1);
    // Recording starts after the first post, so the count of 2 comes from the two reads: a score
    // of 0 is fetched again each time.
    player.Backend().RecordRequests();
    myScore();
    myScore();
    EXPECT_EQ(player.Backend().Requests("/facebook/graph").size(), 2u);

    // Must be reset, or the wait after the second post would end at once on the earlier true.
    posted = false;
    ScoreExtensions::SetScore(Facebook(), 42, [&] { posted = true; }, {});
    player.WaitUntil("the post", [&] { return posted; });
    myScore();
    EXPECT_THAT(scores, ElementsAre(0, 0, 42));
    // Posting 42 and reading it add one request between them, from 2 to 3, whereas each read of 0
    // cost a request of its own.
    EXPECT_EQ(player.Backend().Requests("/facebook/graph").size(), 3u);
}

TEST_F(FacebookTest, AGraphAnswerWithoutItsListCallsNeitherCallback) {
    Facebook().Login();
    LogInAs("Anne Bonny");
    player.WaitUntil("the log-in", [&] { return Facebook().IsLoggedIn(); });
    int calls = 0;
    player.Backend().RecordRequests();
    // One answer is valid JSON without the list, the other is cut off and cannot be parsed.
    for (const std::string answer : {"{}", "[1"}) {
        const std::size_t before = player.Backend().Requests("/facebook/graph/me/friends").size();
        player.Backend().Inject({.path = "/facebook/graph/me/friends", .times = 1, .answer = Response::Json(answer)});
        GetFriends(
            false, [&](const std::vector<FBUser>&) { ++calls; }, [&](const std::string&) { ++calls; });
        // Since neither callback is expected, the wait watches the backend's requests instead. The
        // extra half second gives a callback that should not come the time to show itself.
        player.WaitUntil("the answer",
                         [&] { return player.Backend().Requests("/facebook/graph/me/friends").size() > before; });
        player.Wait(0.5);
    }
    std::vector<std::string> friends;
    // The altered answers were good for one request each, so this call gets the ordinary answer
    // and shows that friends can still be fetched after the two bad ones.
    GetFriends(false, [&](const std::vector<FBUser>& users) { friends.push_back(std::to_string(users.size())); }, {});
    player.WaitUntil("the friends", [&] { return !friends.empty(); });
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace brinehold
