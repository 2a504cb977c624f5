/*
 * Checks what the help desk is told about the player when help is opened, and how its count of
 * unread answers becomes a badge. The tests put facts into the runtime data or the support desk
 * first, call HelpshiftService, and then read the metadata, the opened page, the badge events or
 * the stored flag.
 */
#include "analytics/support/HelpshiftService.h"

#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

using HelpshiftServiceTest = GameTest;

TEST_F(HelpshiftServiceTest, TheHelpPageOpensWithFactsAboutThePlayer) {
    // The facts have to be set before ShowFAQ(), which collects them for the page that it opens.
    // Of the unlocked areas the last in the list is reported.
    Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency = 12;
    Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->zoneAreasUnlocked["zone_level_1_rev"] = {"bay",
                                                                                                               "reef"};
    Get<RuntimeShipDataService>().GetRuntimeShipData()->ShipComponents = {
        // A component whose id is unknown counts as level 0. A part that the ship does not have
        // gets no key at all, as with rigging_level.
        MakeRef<RuntimeShipComponentData>(RuntimeShipComponentData{.id = "unheard_of", .type = "back"})};
    HelpshiftService::Instance()->ShowFAQ();

    const auto metadata = Slot<SupportDesk>().ShownWith().at("hs-custom-metadata").As<VariantMap>();
    EXPECT_EQ(metadata.at("soft_currency"), 12);
    EXPECT_EQ(metadata.at("last_unlocked_area"), "reef");
    EXPECT_EQ(metadata.at("berths_level"), 0);
    EXPECT_FALSE(metadata.contains("rigging_level"));

    const Task<HttpResponse> page = Http::Send({.url = Device::OpenedUrls().at(0)});
    // The page is really requested, so the game has to keep running until the answer is there;
    // only then may Result() be read.
    player.WaitUntil("the help page", [&] { return page.IsCompleted(); });
    EXPECT_THAT(page.Result().body, testing::HasSubstr("Brinehold help"));
}

TEST_F(HelpshiftServiceTest, UnreadAnswersRaiseABadgeThatIsNeverStoredAsOffAgain) {
    // Created before the conversation opens, so that the first event is not missed.
    EventRecorder<bool> badge{Constants::EVENT_ON_HELPSHIFT_SHOW_NOTIFICATION};
    Slot<SupportDesk>().unreadMessages = 3;
    HelpshiftService::Instance()->ShowConversation();
    player.WaitUntil("the unread count", [&] { return !badge.values.empty(); });
    // A count that is not a number is treated as no unread answers, so listeners hear false. The
    // stored flag is left as it was and still reads true.
    HelpshiftService::Instance()->didReceiveUnreadMessagesCount("abc");

    EXPECT_THAT(badge.values, testing::ElementsAre(true, false));
    EXPECT_TRUE(Get<DatabaseService>().Get<bool>(Constants::DB_KEY_HELPSHIFT_SHOW_NOTIFICATION));
}

}  // namespace
}  // namespace brinehold
