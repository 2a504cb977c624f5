/*
 * Walks a simulated player through the legal notice, the privacy settings and data deletion by
 * tapping named widgets. The outcome is then checked in three places: the backend's compliance
 * record, its outbox and the values the game has stored. Each test builds its own Player, so
 * consent given in one does not reach another. The kind of restart matters: Driver::Restart leaves
 * the notice on screen for the test to examine, while Player's own Restart carries on past it and
 * accepts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "accounts/user/IUserService.h"
#include "backend/LocalBackend.h"
#include "backend/accounts/InstrumentsPeer.h"
#include "backend/compliance/CompliancePeer.h"
#include "compliance/attribution/IMSTLAttributionService.h"
#include "compliance/consent/IComplianceService.h"
#include "framework/game/GameServices.h"
#include "framework/persistence/IPersistencyService.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/net/Network.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Text.h"
#include "support/AnalyticsSinkReader.h"
#include "support/LegalNotice.h"
#include "support/Player.h"

namespace brinehold {

namespace {

using backend::CompliancePeer;
using testing::HasSubstr;

// The default argument is evaluated at every call, so it names whoever is signed in at that
// moment. Pass the id explicitly to look up a player whose account has since been replaced.
JsonValue ServerRecord(Player& player, const std::string& userId = GameServices::User()->GetUserId()) {
    return player.Backend().Run([&](backend::Backend& peers) { return peers.Get<CompliancePeer>().RecordOf(userId); });
}

// Returns the text of the whole outbox file, so earlier mails are still in it when a later one is
// read.
std::string Outbox(Player& player) {
    return Files::Read(
        player.Backend().Run([](backend::Backend& peers) { return peers.Get<CompliancePeer>().Outbox(); }));
}

void OpenPrivacySettings(Player& player) {
    GameServices::ComplianceService()->ShowPrivacyPolicySettings();
    player.WaitFor("privacySettingsDialog");
}

// Typing adds to what the field already holds; nothing is cleared first.
void Submit(Player& player, const std::string& field, const std::string& text) {
    player.Tap(field);
    player.Type(text);
    player.Tap("submitButton");
}

// Stops right after the second confirmation, leaving the caller to dismiss whichever dialog the
// backend's answer brings up.
void AskForDeletion(Player& player) {
    OpenPrivacySettings(player);
    player.Tap("deleteMyDataButton");
    player.Tap("deleteMyDataDialog/yesButton");
    player.Tap("deleteMyDataConfirmationDialog/yesButton");
}

TEST(AccountJourney, AFreshInstallWaitsOnTheNoticeAndIsSilentOnRestart) {
    Player player({.waitForStart = false});
    player.WaitFor(LegalNoticeButton);
    player.Wait(3);
    EXPECT_FALSE(player.HasStarted());

    // The link is part of the text and not a widget with a name, so it is tapped by position.
    const Vector2 link = Scene::Find("noticeBody")->GetScript<Text>()->LinkPosition("tosLink").value();
    Network::Simulate(NetworkReachability::NotReachable);
    player.Tap(link);
    player.Tap("errorDialog/okButton");
    Network::Simulate(std::nullopt);
    player.Wait(1);
    player.Tap(link);
    // Exactly one URL is expected, which also proves that the offline tap opened nothing.
    EXPECT_THAT(Device::OpenedUrls(), testing::ElementsAre(testing::EndsWith("/legal/terms")));

    player.WaitUntilStarted();
    EXPECT_TRUE(ServerRecord(player).Contains("policyAcceptedTime"));
    const std::int64_t installed = GameServices::MSTLAttributionService()->GetFirstInstallTimestamp();

    // With the clock an hour further on, an equal install timestamp must have been kept from the
    // first start and not taken again.
    player.Driver::Restart(TimeSpan::FromHours(1));
    player.WaitUntil("a start without questions", [&] { return player.HasStarted(); });
    EXPECT_EQ(GameServices::MSTLAttributionService()->GetFirstInstallTimestamp(), installed);
    std::vector<std::string> steps;
    for (const JsonValue& payload : AnalyticsSinkReader(player.Backend()).Payloads("gdpr_funnel")) {
        steps.push_back(payload.Dump());
    }
    // The match covers count and order: two link taps leave one terms_of_services step, and the
    // silent restart adds no fifth payload.
    EXPECT_THAT(steps, testing::ElementsAre(HasSubstr("visible"), HasSubstr("visible"), HasSubstr("terms_of_services"),
                                            HasSubstr("accept")));
}

TEST(AccountJourney, ARaisedLegalVersionBringsTheNoticeBackUntilItIsAccepted) {
    Player player;
    player.Backend().Run([](backend::Backend& peers) { peers.Get<CompliancePeer>().legalVersion = "1800000000"; });
    player.Driver::Restart();
    player.WaitFor("noticeBody");
    EXPECT_THAT(player.TextOf("noticeBody"), HasSubstr("updated our Terms"));

    player.Restart();
    // Accepting the raised version appends it; the earlier one stays in the list.
    EXPECT_EQ(GameServices::DB()->GetString("accepted_legal_versions"), R"(["1735689600","1800000000"])");
}

TEST(AccountJourney, AnExistingPlayerWhoQuitsAtTheNoticeMeetsItAgain) {
    Player player;
    GameServices::DB()->SetString("data_policy_original_locale", "", /*flush=*/true);
    player.Driver::Restart();
    player.WaitFor("noticeBody");
    EXPECT_THAT(player.TextOf("noticeBody"), HasSubstr("Brinehold is now part of the Halvorn"));

    // Quitting without touching the notice must not count as accepting it.
    player.Driver::Restart();
    player.WaitFor(LegalNoticeButton);
}

TEST(AccountJourney, ACaliforniansOptOutMadeOfflineArrivesAtTheNextStart) {
    Player player;
    player.Backend().Run([](backend::Backend& peers) {
        // The region is set before the settings open, since it decides which consent button they
        // offer.
        peers.Get<backend::InstrumentsPeer>().country = "US";
        peers.Get<backend::InstrumentsPeer>().location = "CA";
    });
    OpenPrivacySettings(player);
    EXPECT_FALSE(player.Sees("changeGDPRConsentStatusButton"));
    player.Tap("changeCCPAConsentButton");
    player.Tap("ccpaConsentDialog/okButton");
    Network::Simulate(NetworkReachability::NotReachable);
    player.Tap("confirmButton");
    player.Step(5);
    // The choice holds on the device at once, while the server's record has no entry until the
    // next start delivers it.
    EXPECT_TRUE(GameServices::ComplianceService()->IsCCPADenied());
    EXPECT_FALSE(ServerRecord(player).Contains("ccpaConsent"));

    player.Restart();
    // A refusal is recorded as an explicit false, which differs from the missing key checked
    // above.
    EXPECT_EQ(ServerRecord(player).Get("ccpaConsent"), JsonValue(false));
    EXPECT_EQ(ServerRecord(player).Get("attributionDeleted"), JsonValue(true));
}

TEST(AccountJourney, ShowMyDataRefusesAWrongCodeAndMailsTheDataForTheRightOne) {
    Player player;
    OpenPrivacySettings(player);
    player.Tap("showMyDataButton");
    Submit(player, "emailInputField", "anne@example");
    EXPECT_TRUE(player.Sees("errorMessage"));
    Submit(player, "emailInputField", ".com");
    Submit(player, "codeInputField", "wrong");
    player.Tap("errorDialog/okButton");

    OpenPrivacySettings(player);
    player.Tap("showMyDataButton");
    // Goes straight to code entry, using the code already mailed.
    player.Tap("enterCodeButton");
    // Takes whatever follows the last colon in the outbox, so an outbox ending in ": 1234" and a
    // newline would give "1234". It relies on the code being the last thing mailed.
    Submit(player, "codeInputField", Strings::Trim(Strings::Split(Outbox(player), ':').back()));
    player.Tap("successDialog/okButton");
    EXPECT_THAT(Outbox(player), HasSubstr("policyAcceptedTime"));
}

TEST(AccountJourney, DeleteMyDataLeadsToACleanNewPlayer) {
    Player player;
    // Kept from before the deletion, because the next start signs in under a new id.
    const std::string userId = GameServices::User()->GetUserId();
    const auto forge = [](backend::Response& answer) {
        answer.body = Strings::Replace(answer.body, "English", "French");
    };
    // Only one answer is altered, so the second request below gets the backend's real reply.
    player.Backend().Inject({.path = "/compliance/v2/personal-data/delete", .times = 1, .tamper = forge});
    AskForDeletion(player);
    player.Tap("errorDialog/okButton");
    EXPECT_TRUE(GameServices::DB()->GetBool("data_policy_terms_of_services_status"))
        << "a forged answer erases nothing";

    AskForDeletion(player);
    player.Tap("deletedDataDialog/okButton");
    // Closing the final dialog asks the game to quit; the restart below then begins as a fresh
    // install with the notice showing.
    EXPECT_TRUE(Slot<FrameLoop>().IsQuitRequested());
    EXPECT_EQ(ServerRecord(player, userId).Size(), 0u);

    player.Driver::Restart();
    player.WaitFor(LegalNoticeButton);
    player.WaitUntilStarted();
    EXPECT_NE(GameServices::User()->GetUserId(), userId);
    EXPECT_TRUE(GameServices::MSTLAttributionService()->IsFirstInstallSession());
}

}  // namespace

}  // namespace brinehold
