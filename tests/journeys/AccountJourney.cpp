/*
 * Starts the game against a test backend and checks what a later start makes of an account, a
 * published variant and a raised minimum version. The tests share one pattern: a Player runs the
 * game, Backend().Run changes a peer on the backend, and a new start lets the game pick the change
 * up. The usual values are read from the game first, so the variant test can tell a changed start
 * from a reversed one.
 */
#include <gtest/gtest.h>

#include "accounts/account/IOrvoAccountService.h"
#include "analytics/service/IAnalyticsService.h"
#include "backend/accounts/ABTestPeer.h"
#include "backend/accounts/ExperimentPeer.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "framework/game/GameServices.h"
#include "island/maps/TILED_DataProvider.h"
#include "island/maps/TILED_Map.h"
#include "support/AnalyticsSinkReader.h"
#include "support/Player.h"

namespace brinehold {
namespace {

std::vector<int> FirstIslandsObjects(Player& player) {
    return player.Get<TILED_DataProvider>().GetMapLayer("island_level_0", "Objects")->data;
}

int StartingGold(Player& player) {
    return player.Get<DataProviderSystem>().GetGameConfig()->initialSC;
}

/// The payload of an event that is tracked now.
JsonValue Probe(Player& player, const std::string& eventName) {
    // GameServices::Analytics() takes no player, and the variant test has two Player objects
    // alive, so this one is made current before the event is tracked.
    player.MakeCurrent();
    GameServices::Analytics()->TrackEvent(eventName, {});
    const AnalyticsSinkReader sink(player.Backend());
    player.WaitUntil(
        "the event to arrive", [&] { return !sink.Payloads(eventName).empty(); }, 120);
    // Takes the first payload under the name, so each call needs a fresh name, as with "inside"
    // and "outside"; a reused one could return the older payload.
    return sink.Payloads(eventName).front();
}

TEST(AccountJourney, AnAccountOutlivesARestart) {
    Player player;
    const std::string account = GameServices::OrvoAccountService()->GetGameAccountId();
    player.Restart();
    EXPECT_NE(account, "");
    EXPECT_EQ(GameServices::OrvoAccountService()->GetGameAccountId(), account);
}

TEST(AccountJourney, AVariantAppliesAndIsReversed) {
    Player control;
    const int usualGold = StartingGold(control);
    const std::vector<int> usualObjects = FirstIslandsObjects(control);
    control.Quit();

    control.Backend().Run([](backend::Backend& peers) { peers.Get<backend::ABTestPeer>().Publish("head_start"); });
    Player player(control);
    EXPECT_EQ(player.Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency, 250);
    EXPECT_EQ(Probe(player, "inside")["variant_key"], "generous");
    player.Restart();
    player.Reload();
    EXPECT_EQ(StartingGold(player), 250);
    EXPECT_NE(FirstIslandsObjects(player), usualObjects);

    player.Backend().Run([](backend::Backend& peers) { peers.Get<backend::ABTestPeer>().status = "USERS_RELEASED"; });
    player.Restart();
    EXPECT_EQ(StartingGold(player), usualGold);
    EXPECT_EQ(FirstIslandsObjects(player), usualObjects);
    EXPECT_FALSE(Probe(player, "outside").Contains("variant_key"));
}

TEST(AccountJourney, ARaisedMinimumVersionStopsTheStart) {
    Player player;
    player.Backend().Run(
        [](backend::Backend& peers) { peers.Get<backend::ExperimentPeer>().SetMinimumVersion("999.0.0"); });
    // Names the Driver version outright, because this start is expected to halt at the panel and
    // never count as started.
    player.Driver::Restart();
    player.WaitFor("forceUpdatePanel");
    // Gives a start that went on behind the panel time to show itself before HasStarted is
    // checked.
    player.Wait(2);
    EXPECT_FALSE(player.HasStarted());
}

}  // namespace
}  // namespace brinehold
