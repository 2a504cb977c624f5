/*
 * Plays a fleet invasion through the battle service without a real fight: hits are sent as HP
 * events and a cleared wave is announced by hand. The fixture replaces the game's battle tables
 * with small ones whose sums can be checked on paper, so score, bonus and wave order have known
 * values. Two tests found a fleet on the server, start the battle directly or from its entry
 * panel, and step the game until the referee, a panel or a service reaches the awaited state. The
 * tables must be in place before a test reads them.
 */
#include "online/fleet/FleetInvasionBattleService.h"

#include "app/base/constants/DataKeys.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "backend/LocalBackend.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FleetInvasionBattleData.h"
#include "data/records/battles/FleetInvasionData.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetService.h"
#include "online_ui/fleet/FleetInvasionEnterViewPresenter.h"
#include "platform/json/Json.h"
#include "sea/battles/FleetInvasionBattleSystem.h"
#include "sea/battles/FleetInvasionSystem.h"
#include "sea/combat/HpChangedEvent.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/disconnect_panel.h"
#include "ui/panel_ids/fleet_invasion_enter_panel.h"

namespace brinehold {
namespace {

/// Three waves of raiders on maps that are not drawn yet, so that the battle runs without levels.
class FleetInvasionBattleServiceTest : public GameTest {
protected:
    FleetInvasionBattleServiceTest() {
        // The pack has no stats of its own: it stands for three raider_small, whose 50 hit points
        // each give it 150 before the wave's multiplier.
        Give<ZoneObjectsDataRoot>(Constants::DB_KEY_ZONE_OBJECT_DATA_ROOT, R"([
            {"objectId": "raider", "statsId": "raider_stats"},
            {"objectId": "raider_pack", "groupMaxSize": 3, "singleGroupObjectId": "raider_small"},
            {"objectId": "raider_small", "statsId": "small_stats"}])");
        Give<ZoneObjectStatsDataRoot>(
            Constants::DB_KEY_ZONE_OBJECTS_STATS_DATA_ROOT,
            R"([{"statsId": "raider_stats", "hp": 100}, {"statsId": "small_stats", "hp": 50}])");
        Give<SkirmishesDataRoot>(Constants::DB_KEY_SKIRMISHES_DATA_ROOT, R"([
            {"id": "wave_a", "levelDetailsId": "unmapped", "zoneObjects": ["raider", "raider_pack"],
             "hpDifficultyMultiplier": 2},
            {"id": "wave_b", "levelDetailsId": "unmapped", "zoneObjects": ["raider"], "hpDifficultyMultiplier": 1},
            {"id": "wave_c", "levelDetailsId": "unmapped", "zoneObjects": ["raider"], "hpDifficultyMultiplier": 1}])");
        Give<FleetInvasionBattleDataRoot>(Constants::DB_KEY_FLEET_INVASION_BATTLE_DATA_ROOT,
                                          R"([{"id": "three_waves", "skirmishList": ["wave_a", "wave_b", "wave_c"]}])");
        // The tier's 1.5 enters the bonus but not a wave's own hit points: wave_a stays at 500 and
        // its bonus alone is scaled.
        Give<FleetInvasionDataRoot>(Constants::DB_KEY_FLEET_INVASION_DATA_ROOT,
                                    R"([{"id": "tier", "totalPirateLevel": 0, "hpDifficultyMultiplier": 1.5,
                                         "reward": [{"Key": "locked_chest_wood_nonparticipation_1", "Value": 0}]}])");
        // Drops rows the provider may have read before the tables were replaced. The config is
        // changed after this, on the object that GetGameConfig hands out, so that the clearing
        // cannot undo the changes.
        Get<DataProviderSystem>().ClearCache();
        Get<DataProviderSystem>().GetGameConfig()->fleetInvasionWaveBonus = 0.25F;
        Get<DataProviderSystem>().GetGameConfig()->fleetMaxMemberSize = 10;
    }

    // Takes the bare JSON array and wraps it in an object under "root" before parsing. Root has to
    // be the type that readers of this key expect.
    template <class Root>
    void Give(const std::string& key, const std::string& rows) {
        Get<DatabaseService>().Set(key, FromJson<Ref<Root>>(R"({"root":)" + rows + "}"));
    }

    /// A fleet of the player's, founded on the server, in its first attack.
    Ref<FleetData> FoundFleet() {
        FleetService& fleets = Get<FleetService>();
        Ref<FleetData> founded;
        // The callbacks write into locals by reference, so each wait has to come before the
        // return. No failure callback is given: a refused founding shows as the wait for the new
        // fleet not being met.
        fleets.CreateFleet("Harbour Cats", "We fish.", "ui_fleet_emblem_1",
                           [&](const Ref<FleetData>& fleet) { founded = fleet; }, {});
        player.WaitUntil("the new fleet", [&] { return founded != nullptr; });
        Ref<FleetData> read;
        fleets.GetFleetData(founded->fleetId, [&] { read = fleets.currentFleetData; });
        player.WaitUntil("the fleet read", [&] { return read != nullptr; });
        return read;
    }

    // Fetching the service first makes sure it exists and can listen before the event goes out;
    // the result is not needed. isPlayer says whose hit points fell: false for a foe, which
    // scores, true for the player.
    void Hit(bool isPlayer, float amount) {
        Get<FleetInvasionBattleService>();
        EventDispatcherService<HpChangedEvent>::Dispatch(Constants::EVENT_ENTITY_HP_CHANGED,
                                                         {.isPlayer = isPlayer, .hpChangeAmount = amount});
    }

    void Dispatch(const char* eventId) {
        Get<FleetInvasionBattleService>();
        EventDispatcherService<>::Dispatch(eventId);
    }

    std::string WaveLevel() { return Get<RuntimePlayerDataService>().GetRuntimePlayerData()->currentSkirmishLevelId; }
};

TEST_F(FleetInvasionBattleServiceTest, AnInvasionHoldsTheHitPointsOfItsWavesWithTheirBonus) {
    FleetInvasionBattleService& battle = Get<FleetInvasionBattleService>();
    FleetData fleet;
    fleet.invasionData = MakeRef<FleetInvasionEntryData>();
    const Ref<SkirmishData> first = Get<DataProviderSystem>().GetSkirmish("wave_a");

    // 100 x 1 x 2 for the raider and 50 x 3 x 2 for the pack; the bonus is the ceiling of 1.5 x 500 x 0.25.
    EXPECT_FLOAT_EQ(battle.GetTotalHpForSkirmish(*first), 500);
    EXPECT_EQ(battle.GetBonusForSkirmish(500, fleet), 188);
    const Ref<FleetInvasionBattleData> waves = Get<DataProviderSystem>().GetFleetInvasionBattleData(0);
    // wave_b and wave_c hold 100 x 1 x 1 each, with a bonus of 38, the ceiling of 1.5 x 100 x 0.25
    // = 37.5. The sum is 688 + 276 = 964.
    EXPECT_FLOAT_EQ(battle.GetTotalHpForInvasion(*waves, fleet), 500 + 188 + 2 * (100 + 38));
    // The factor is the greatest crew size from the config, ten, and not the crew aboard: this
    // fleet lists no members.
    EXPECT_FLOAT_EQ(battle.GetTotalPossibleHpForFleet(*waves, fleet), 964 * 10);
}

TEST_F(FleetInvasionBattleServiceTest, WavesFollowEachOtherAndTheScoreReachesTheFleet) {
    const Ref<FleetData> fleet = FoundFleet();
    FleetInvasionBattleService& battle = Get<FleetInvasionBattleService>();
    const Ref<RuntimeShipData> ship = Get<RuntimeShipDataService>().GetRuntimeShipData();
    const float hullBefore = ship->CurrentHp;
    const EventRecorder<> battleEvents{Constants::EVENT_ON_FLEET_INVASION_WAVE_COMPLETE};

    battle.InitialiseNewBattle(fleet);
    EXPECT_EQ(WaveLevel(), "wave_a");
    EXPECT_EQ(battle.CurrentWaveNumber(), 1);
    EXPECT_EQ(battle.TotalWaveNumber(), 3);
    EXPECT_FALSE(battle.IsLastWave());

    // Halves go to the even number; the player's own losses only count as damage taken.
    Hit(false, 10.5F);
    Hit(false, 11.5F);
    Hit(true, 30);
    // The loss is written into the ship's record by hand, so that the surrender further down has a
    // hull to restore.
    ship->CurrentHp = hullBefore - 30;
    // 10.5 counts as 10 and 11.5 as 12, together 22; rounding halves up would give 11 + 12 = 23.
    EXPECT_EQ(battle.GetScore(), 22);
    EXPECT_FLOAT_EQ(battle.GetTotalDamageDone(), 22);
    EXPECT_FLOAT_EQ(battle.GetTotalDamageReceived(), 30);

    // The first wave is cleared once it has begun, as the referee tells.
    auto& referee = Get<FleetInvasionBattleSystem>();
    using State = FleetInvasionBattleSystem::BattleState;
    // The state is overwritten once the referee is Active: set earlier, WaveComplete could be
    // replaced when the first wave begins.
    player.WaitUntil("the first wave to begin", [&] { return referee.battleState == State::Active; });
    referee.battleState = State::WaveComplete;
    Dispatch(Constants::EVENT_ON_FLEET_INVASION_WAVE_COMPLETE);
    EXPECT_EQ(battle.GetScore(), 22 + 188);
    EXPECT_EQ(battle.WavesCompleted(), 1);
    // The referee starts again only once the next wave is on the map: on the cleared one it would find no foe and
    // count that wave cleared too.
    player.WaitUntil("the referee to start the next wave", [&] { return referee.battleState == State::Active; });
    EXPECT_EQ(WaveLevel(), "wave_b");
    EXPECT_EQ(battle.CurrentWaveNumber(), 2);

    // Giving up between two waves keeps the next one from loading.
    Dispatch(Constants::EVENT_ON_FLEET_INVASION_WAVE_COMPLETE);
    // The clearing of wave_b has just added its 38 to the 210 points, which makes 248. The
    // surrender is given twice to show that a repeat changes nothing in the result.
    battle.SurrenderFleetInvasion();
    battle.SurrenderFleetInvasion();
    EXPECT_FLOAT_EQ(ship->CurrentHp, hullBefore);
    player.WaitFor("fleet_invasion_results");
    EXPECT_EQ(WaveLevel(), "wave_b");
    EXPECT_EQ(battle.CurrentWaveNumber(), 2);
    EXPECT_EQ(player.TextOf("fleet_invasion_results/ownScoreText"), "+248");
    const Ref<FleetData> after = Get<FleetService>().currentFleetData;
    EXPECT_EQ(after->FleetScore(), 248);

    Hit(false, 500);
    EXPECT_EQ(battle.GetScore(), 248);
}

TEST_F(FleetInvasionBattleServiceTest, AnAttemptStartsOnlyOnceItsTicketsAreSpent) {
    FoundFleet();
    player.WaitUntil("the invasion", [&] {
        return Get<FleetInvasionSystem>().fleetInvasionState == FleetInvasionState::InvasionActive;
    });
    const Ref<RuntimeCurrencyData> wallet = Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData();
    const int tickets = wallet->invasionTicketCurrency;
    ASSERT_GT(tickets, 0);
    Get<GUIService>().OpenPanelView<FleetInvasionEnterViewPresenter>(Constants::PANEL_ID_FLEET_INVASION_ENTER)->Setup();

    // Without the server's time nothing is spent, so nothing starts.
    player.Backend().Inject({.path = "/game/rpc/get_time", .times = 1, .answer = backend::Response::Text("", 500)});
    player.Tap("fleet_invasion_enter_panel/battleButton");
    player.WaitUntil("the refusal", [&] { return reports.Take("[Fleet] Invasion OnStartBattleButton") == 1; });
    // Other reports of the same failed request are dropped, so that the checks further down start
    // from a clean list.
    reports.TakeAll();
    EXPECT_FALSE(Get<FleetInvasionBattleService>().IsRunning());
    EXPECT_EQ(wallet->invasionTicketCurrency, tickets);

    // The failure offers the disconnect notice; leave it for the panel behind to try once more.
    player.WaitFor("disconnect_panel");
    Get<GUIService>().ClosePanelView(Constants::PANEL_ID_DISCONNECT_PANEL);
    // The panel must be gone before the tap, or it could still cover the button beneath.
    player.WaitUntilGone("disconnect_panel");
    // The injected failure was good for one request, so this time the server gives the time and
    // one ticket is spent.
    player.Tap("fleet_invasion_enter_panel/battleButton");
    player.WaitUntil("the battle", [&] { return Get<FleetInvasionBattleService>().IsRunning(); });
    EXPECT_EQ(wallet->invasionTicketCurrency, tickets - 1);
    EXPECT_EQ(WaveLevel(), "wave_a");
}

}  // namespace
}  // namespace brinehold
