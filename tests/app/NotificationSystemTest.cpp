/*
 * Checks which notices the game leaves with the device when a session ends, and when they fall
 * due. The tests change live game data, play a session's start and end through the analytics
 * events, and read the notification center's schedule for one channel. The due times are worked
 * out from the data at the moment of leaving, so the changes have to be made before that.
 */
#include "app/notifications/NotificationSystem.h"

#include <vector>

#include "analytics/service/IAnalyticsService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/GameMatcher.h"
#include "entities/components/GridComponents.h"
#include "framework/game/GameServices.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "online/fleet/FleetService.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Numbers.h"
#include "platform/notifications/NotificationCenter.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "support/GameTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class NotificationSystemTest : public GameTest {
protected:
    /// Ends the session, and gives the seconds until each notice on the channel.
    static std::vector<int> DueAfterLeaving(std::string_view channel) {
        // Both events are raised in each call, so a test can change the data and leave again
        // within the same game.
        GameServices::Analytics()->OnSessionCreated.Raise();
        GameServices::Analytics()->OnSessionEnding.Raise();
        std::vector<int> seconds;
        for (const SentNotification& sent : Slot<NotificationCenter>().Scheduled()) {
            if (sent.channel == channel) {
                // A notice on the channel must carry a fire time. Rounding to whole seconds hides
                // a fraction that passes between scheduling and reading.
                seconds.push_back(Numbers::RoundToInt((*sent.notification.fireTime - Time::UtcNow()).TotalSeconds()));
            }
        }
        return seconds;
    }

    // This and the next getter return references to the records that the services hand out, so a
    // test writes straight into them.
    GameConfig& Config() { return *Get<DataProviderSystem>().GetGameConfig(); }
    RuntimePlayerData& PlayerData() { return *Get<RuntimePlayerDataService>().GetRuntimePlayerData(); }

    // Counts from full boosted health, not from the present value: Damage(40) after Damage(80)
    // leaves 40 points missing, not 120.
    void Damage(float hitPoints) {
        RuntimeShipDataService& ship = Get<RuntimeShipDataService>();
        ship.GetRuntimeShipData()->CurrentHp = ship.GetShipMaxBoostedHp() - hitPoints;
    }
};

TEST_F(NotificationSystemTest, RemindersAreScheduledOnceHoweverOftenTheGameReloads) {
    player.Reload();
    player.Reload();
    // The intervals are days, so 1 and 3 fall due after 86400 and 259200 seconds. If a reload left
    // a second listener on the session events, there could be more than these two notices.
    Config().notificationReminderDayIntervals = {1, 3};

    EXPECT_THAT(DueAfterLeaving(NotificationSystem::CHANNEL_GENERAL_ID), ElementsAre(86400, 3 * 86400));
    EXPECT_EQ(Slot<NotificationCenter>().Scheduled().back().notification.title, "Brinehold misses you");
}

TEST_F(NotificationSystemTest, ARepairOnAnIslandIsAnnouncedOnlyWhenItTakesAWhileAndWillEnd) {
    GameContext& world = Contexts::sharedInstance().game;
    // Healers already in the world would add to the rates below and spoil the sums, so they go
    // first.
    for (const Ref<GameEntity>& healer : world.GetEntities(GameMatcher::HpRegeneration)) {
        healer->RemoveHpRegeneration();
    }
    Damage(80);
    // Without a healer the repair has no end, so there is no time to announce.
    EXPECT_THAT(DueAfterLeaving(NotificationSystem::CHANNEL_SHIP_HEALTH_ID), IsEmpty());

    world.CreateEntity()->AddHpRegeneration({.hpPerSecond = 4});
    world.CreateEntity()->AddHpRegeneration({.hpPerSecond = 6});
    // The rates of the healers add up: 80 points at 4 + 6 per second take 8 seconds.
    EXPECT_THAT(DueAfterLeaving(NotificationSystem::CHANNEL_SHIP_HEALTH_ID), ElementsAre(8));

    // At the same 10 points per second this repair takes 4 seconds, which is too short for a
    // notice.
    Damage(40);
    EXPECT_THAT(DueAfterLeaving(NotificationSystem::CHANNEL_SHIP_HEALTH_ID), IsEmpty());
}

TEST_F(NotificationSystemTest, TheSavedShipGivesItsUpgradeTimeAndItsOwnRateOfRepair) {
    const auto ship = MakeRef<RuntimeGridObjectData>();
    ship->id = "ship_1";
    ship->typeId = "ship";
    // An upgrade is recognised by its order state in the saved ship level, and its remaining
    // seconds become the delay of the notice.
    ship->currentOrderState = OrderListState::UnderCompletion;
    ship->completionTime = 90;
    const auto deck = MakeRef<RuntimeLevelData>();
    deck->runtimeGridObjects = {ship};
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData(PlayerData().currentShipLevelId, deck, false);
    EXPECT_THAT(DueAfterLeaving(NotificationSystem::CHANNEL_SHIP_UPGRADE_ID), ElementsAre(90));

    // Ending the session has saved the raft that is really moored there.
    deck->runtimeGridObjects = {ship};
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData(PlayerData().currentShipLevelId, deck, false);
    // Making the ship's level the current one puts the player aboard. The rate then comes from the
    // data of ship_1 and not from healers in the world: 60 points at 2 per second take 30 seconds.
    PlayerData().currentLevelId = PlayerData().currentShipLevelId;
    Get<DataProviderSystem>().GetGridObjectData("ship_1")->hpPerSecond = 2;
    Damage(60);
    EXPECT_THAT(DueAfterLeaving(NotificationSystem::CHANNEL_SHIP_HEALTH_ID), ElementsAre(30));
}

TEST_F(NotificationSystemTest, TokensAreAnnouncedWhenTheLastOneComesBack) {
    Config().pvpMaxBattleTokens = 5;
    Config().pvpBattleTokenGenerationDelay = 60;
    RuntimeCurrencyData& purse = *Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData();
    // The recharge under way ends in 20 seconds and each further token takes 60. From 3 of 5
    // tokens that gives 20 + 60 = 80, and from 4 just 20. A full purse has nothing to announce,
    // even with recharge time left on record.
    const std::pair<int, std::vector<int>> cases[] = {{3, {80}}, {4, {20}}, {5, {}}};
    for (const auto& [tokens, due] : cases) {
        purse.battleTokensCurrency = tokens;
        purse.battleTokensRechargeTimeLeft = 20;
        EXPECT_THAT(DueAfterLeaving(NotificationSystem::CHANNEL_PVP_TOKENS_ID), ElementsAreArray(due)) << tokens;
    }
}

TEST_F(NotificationSystemTest, TheNextTurnOfTheInvasionCycleIsAnnounced) {
    const auto fleet = MakeRef<FleetData>();
    fleet->invasionData = MakeRef<FleetInvasionEntryData>();
    // The reset time is in whole Unix seconds and lies 30 seconds ahead, so there is a coming turn
    // to announce.
    fleet->invasionData->invasionResetTs = static_cast<int>(Time::UtcNow().ToUnixSeconds()) + 30;
    Get<FleetService>().currentFleetData = fleet;
    const std::pair<FleetInvasionState, std::string> cases[] = {
        {FleetInvasionState::CooldownWithReward, "Invasion!"},
        {FleetInvasionState::InvasionActive, "The invasion is over"},
        {FleetInvasionState::TimeExpired, ""},
    };
    // The reset time stays the same for the three states, so the state alone decides whether there
    // is a notice and which title it has.
    for (const auto& [state, title] : cases) {
        Get<FleetInvasionSystem>().fleetInvasionState = state;
        const bool isAnnounced = !DueAfterLeaving(NotificationSystem::CHANNEL_FLEET_INVASION_ID).empty();
        // front() looks at the whole schedule and not just at this channel, so the invasion notice
        // has to be the first in it.
        EXPECT_EQ(isAnnounced ? Slot<NotificationCenter>().Scheduled().front().notification.title : "", title);
    }
}

}  // namespace

}  // namespace brinehold
