/*
 * Reports visits to levels and zones, meetings with bosses, the loss of the ship and the moves of
 * tribes. Entering a level restarts the level clock, and leaving it sends the duration and the
 * harvest since then. Leaving a zone sends the gathered zone counters together with a count of
 * what is still in the game world. Both kinds of counters are cleared after their event has been
 * built and sent, so each visit starts from zero. Boss events are put together from several data
 * tables by small helpers.
 */
#include "analytics/tracker/TrackerContext.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/levels/IZoneLogic.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/sea/ZoneBossData.h"
#include "data/records/sea/ZoneMapData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeChestMissionDataService.h"
#include "entities/Contexts.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"

namespace brinehold {
namespace {

using tracker::Attempt;
using tracker::JsonText;

// An enemy counts if it is a zone object with stats, is at least one of the three kinds and is not
// already marked for destruction. Without the last condition, entities about to be removed would
// still be counted as alive.
constexpr Matcher LivingEnemies = GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats)
                                      .AnyOf(GameMatcher::Enemy, GameMatcher::Boss, GameMatcher::Kraken)
                                      .NoneOf(GameMatcher::DestroyZoneEntity);
constexpr Matcher Shipwrecks = GameMatcher::AllOf(GameMatcher::Shipwreck);
constexpr Matcher Opponents = GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::Opponent);

// Counts the entities at the moment of the call, so events that use it must be sent before the
// zone's entities are removed.
std::string CountOf(const Matcher& matcher) {
    return ToText(Contexts::sharedInstance().game.GetEntities(matcher).size());
}

AnalyticsParameters VisitSummary(const HarvestCounters& harvest) {
    // The duration is taken from the shared clock, so this has to be read before the clock is
    // restarted.
    return {{"duration", tracker::LevelDuration()},
            {"wood_harvested", ToText(harvest.WoodHarvested)},
            {"rope_harvested", ToText(harvest.RopeHarvested)},
            {"cloth_harvested", ToText(harvest.ClothHarvested)},
            {"iron_harvested", ToText(harvest.IronHarvested)},
            {"salt_harvested", ToText(harvest.SaltHarvested)},
            {"wheat_harvested", ToText(harvest.WheatHarvested)}};
}

void AddBossReward(AnalyticsParameters& event, const ZoneBossData& boss) {
    const Injected<DataProviderSystem> dataProvider;
    // The reward id may name equipment or a crew member, and equipment is tried first. An
    // equipment id "x" of rarity "Rare" gives "x_rare", and a member "y" with 3 stars gives "y_3".
    // If neither table knows the id, the event has no "reward" key.
    if (const Ref<EquipmentData> equipment = dataProvider->GetEquipmentData(boss.rewardObjectId)) {
        event.Add("reward", equipment->id + "_" + Strings::ToLower(ToText(equipment->rarity)));
    } else if (const Ref<CrewMemberData> member = dataProvider->GetCrewMemberData(boss.rewardObjectId)) {
        event.Add("reward", member->objectId + "_" + ToText(member->starLevel));
    }
}

void AddBossSpecialty(AnalyticsParameters& event, const ZoneBossData& boss) {
    const Injected<DataProviderSystem> dataProvider;
    const Ref<ZoneObjectStatsData> stats = dataProvider->GetZoneObjectStatsData(boss.postDiscoverStatId);
    // A boss without stats or without equipment has no weapon to take a specialty from, so the key
    // is left out and the rest of the event is still sent.
    if (!stats || stats->equipmentList.empty()) {
        return;
    }
    // The first entry of the equipment list alone decides the type; further weapons are not looked
    // at.
    const Ref<EquipmentData> weapon = dataProvider->GetEquipmentData(stats->equipmentList.front().first);
    event.Add("RPS_type", Strings::ToLower(ToText(weapon->specialty)));
}

void AddBossCounts(AnalyticsParameters& event, const std::string& zoneId) {
    // Areas without a boss id are left out before counting, so they appear in neither number. With
    // 5 areas, 3 of them with a boss and 1 of those unlocked, the event tells 1 unlocked and 2
    // remaining.
    const auto lairs = Lists::Where(Injected<IGameDataProvider>()->ZoneDataProvider().GetZoneAreaInfoList(zoneId),
                                    [](const ZoneAreaInfo& area) { return !area.ZoneBossId.empty(); });
    const int unlocked =
        Lists::Count(lairs, [](const ZoneAreaInfo& area) { return area.LockState == ZoneAreaLockStateInfo::Unlocked; });
    event.Add("unlocked_bosses", ToText(unlocked));
    // Everything that is not `Unlocked` counts as remaining, whatever its other lock state.
    // `std::ssize` is signed, so the subtraction stays in signed numbers.
    event.Add("remaining_bosses", ToText(std::ssize(lairs) - unlocked));
}

}  // namespace

void AnalyticTracker::SendLevelDetailsEvent(String type, String levelType) {
    Attempt([&] {
        const bool isExit = type == "exit";
        AnalyticsParameters event{{"type", type}, {"level_id", GetLevelId()}, {"level_type", levelType}};
        // Any type other than "exit" is treated as an entry and restarts the clock, so sending
        // another type in the middle of a visit would shorten the duration told at the exit.
        if (isExit) {
            tracker::Append(event, VisitSummary(Counters().harvest));
        } else {
            tracker::RestartLevelClock();
        }
        event.Add("chest_mission_status", Injected<RuntimeChestMissionDataService>()->AnalyticChestMissionProgress());
        event.Add("quest_status", Injected<RuntimeChaptersProgressionDataService>()->AnalyticChapterProgress());
        SendEvent("level_details", event);
        // Cleared only after the event has been built from it. If a status lookup above throws,
        // this line is not reached, and the harvest is carried into the next exit.
        if (isExit) {
            Counters().harvest = {};
        }
    });
}

void AnalyticTracker::SendLeaveZoneEvent(String zoneId, float shipHealth, float maxShipHealth) {
    Attempt([&] {
        // A reference and not a copy, so the assignment at the end clears the shared counters
        // themselves.
        ZoneCounters& zone = Counters().zone;
        SendEvent("leave_zone", {{"zone_id", zoneId},
                                 {"duration", tracker::LevelDuration()},
                                 {"armed_ships_destroyed", ToText(zone.ArmedShipKilled)},
                                 {"non_armed_ships_destroyed", ToText(zone.NonArmedShipKilled)},
                                 {"boss_destroyed", ToText(zone.BossDestroyed)},
                                 {"kraken_destroyed", ToText(zone.KrakenDestroyed)},
                                 {"zone_boss_destroyed", ToText(zone.ZoneBossDestroyed)},
                                 {"damage_taken", ToText(zone.DamageTaken)},
                                 {"damage_dealt", ToText(zone.DamageDealt)},
                                 {"damage_taken_by_boss", ToText(zone.DamageTakenFromBoss)},
                                 {"damage_dealt_on_boss", ToText(zone.DamageDealtToBoss)},
                                 {"perc_health_left", ToText(shipHealth)},
                                 {"max_ship_health", ToText(maxShipHealth)},
                                 {"xp_earned", ToText(zone.XpEarned)},
                                 {"destroyed_enemies", JsonText(zone.destroyedEnemies)},
                                 {"destroyed_enemy_count", ToText(zone.DestroyedEnemyCount)},
                                 {"alive_enemy_count", CountOf(LivingEnemies)},
                                 {"times_killed", ToText(zone.PlayerKilledCount)},
                                 {"times_killed_by_boss", ToText(zone.PlayerKilledByBossCount)},
                                 {"lootbox_acquired", JsonText(zone.lootboxesCollectedFromZone)},
                                 {"lootbox_acquired_count", ToText(zone.LootBoxesCollectedFromZoneCount)},
                                 {"sr_found", ToText(zone.ShipwrecksHarvested)},
                                 {"sr_available", CountOf(Shipwrecks)},
                                 {"pvp_available", CountOf(Opponents)}});
        // Clears the whole set, including the damage sums that a PvP battle end reads, so an end
        // event that belongs to this visit has to be sent earlier.
        zone = {};
    });
}

void AnalyticTracker::SendPlayerDestroyedEvent(String zoneId, String killerId, bool isZoneBoss) {
    // `GetLevelId` reads the player record while the event is built, so the guard has to begin
    // here and not first in `SendEvent`.
    Attempt([&] {
        SendEvent("ship_destroy", {{"zone_id", zoneId},
                                   {"killed_by", killerId},
                                   {"is_boss", ToText(isZoneBoss)},
                                   {"level_id", GetLevelId()}});
    });
}

void AnalyticTracker::TrackBossEncounter(String zoneObjectId, String type) {
    Attempt([&] {
        const Injected<DataProviderSystem> dataProvider;
        const Ref<ZoneBossData> boss = dataProvider->GetZoneBossDataByZoneObjectId(zoneObjectId);
        // Only the first area listed for the boss is used. It supplies the zone id, the cloud id
        // and the zone whose bosses are counted.
        const Ref<ZoneMapData> area = dataProvider->GetZoneMapDataByZoneBossId(boss->id).at(0);
        AnalyticsParameters event{{"zone_id", area->zoneLevelId}};
        // The first two helpers may add nothing, so "reward" and "RPS_type" are optional in this
        // event, while the two boss counts are added on each successful run.
        AddBossReward(event, *boss);
        AddBossSpecialty(event, *boss);
        AddBossCounts(event, area->zoneLevelId);
        tracker::Append(
            event, {{"type", type}, {"boss_name", boss->name}, {"boss_id", boss->id}, {"cloud_id", area->areaCloudId}});
        SendEvent("boss_encounter", event);
    });
}

// Shares the "tribes" event with convoys, and the fixed "type" value tells them apart. It sends
// nothing but its arguments, so the guard in `SendEvent` is enough.
void AnalyticTracker::TrackIslandInvaded(String skirmishId, String tribeId, String destinationIslandId) {
    SendEvent("tribes", {{"type", "island_invaded"},
                         {"tribe_id", tribeId},
                         {"level_id", skirmishId},
                         {"destination_island", destinationIslandId}});
}

void AnalyticTracker::TrackConvoySpawned(String skirmishId, String tribeId, float remainingTime, String originIslandId,
                                         String destinationIslandId) {
    // The attempts left are read from the player record at this moment, so whether the current
    // invasion is already taken off depends on when the caller changes that number.
    Attempt([&] {
        SendEvent("tribes", {{"type", "convoy_spawned"},
                             {"tribe_id", tribeId},
                             {"level_id", skirmishId},
                             {"destination_island", destinationIslandId},
                             {"remaining_time", ToText(remainingTime)},
                             {"attempts_left", ToText(tracker::Records().player->tribeInvasionAttempts)},
                             {"origin_island", originIslandId}});
    });
}

}  // namespace brinehold
