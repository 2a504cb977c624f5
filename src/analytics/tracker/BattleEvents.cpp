/*
 * Builds the events for skirmishes, tribe battles, fort arenas and strongholds. Skirmishes and
 * tribe battles start from BattleBase, the two kinds of fort from FortData, and both builders take
 * the battle's number from one shared BattleState. The type "enter" is what starts a battle: it
 * moves the number on and restarts the level clock. Events of other types report under the number
 * of the last "enter", so that one has to be sent first.
 */
#include "analytics/tracker/TrackerContext.h"
#include "data/records/battles/SkirmishData.h"
#include "data/store/DatabaseService.h"
#include "platform/core/Application.h"
#include "sea/battles/SkirmishSystem.h"

namespace brinehold {
namespace {

using String = AnalyticTracker::String;
using tracker::Append;
using tracker::Attempt;
using tracker::Records;

// Kept in a Slot, so it outlives the single event and links the later events of a battle to its
// start.
struct BattleState {
    /// Numbers the battles of this run, whatever their kind.
    int skirmishUniqueId = 0;
    int reviveCount = 0;
    // Taken when a fort is entered and sent with the later events of that fort: a ship that enters
    // with 800 and ends with 300 reports ship_health 800 and health_left 300.
    float shipStartHealth = 0;
};

AnalyticsParameters DamageSums() {
    const ZoneCounters& zone = AnalyticTracker::Counters().zone;
    return {{"damage_taken", ToText(zone.DamageTaken)}, {"damage_dealt", ToText(zone.DamageDealt)}};
}

AnalyticsParameters BattleBase(String type, String skirmishId) {
    BattleState& battle = Slot<BattleState>();
    // Has to run before the event is put together, so that "enter" already carries the new number,
    // a fresh duration and damage sums that have started over.
    if (type == "enter") {
        ++battle.skirmishUniqueId;
        tracker::RestartLevelClock();
        tracker::ResetDamageSums();
    }
    AnalyticsParameters event{{"type", type}, {"unique_id", ToText(battle.skirmishUniqueId)}, {"level_id", skirmishId}};
    Append(event, DamageSums());
    Append(event, {{"duration", tracker::LevelDuration()},
                   {"health_left", ToText(Records().ship->CurrentHp)},
                   {"max_ship_health", tracker::MaxShipHealth()}});
    tracker::AddShipItems(event);
    return event;
}

AnalyticsParameters FortData(String type, String fortLevelId, const AnalyticTracker::Pairs& rewards) {
    const Injected<DatabaseService> database;
    const std::string attemptsKey = "level_index_" + fortLevelId;
    // Counts the entries into this one fort, under a key of its own in the database. On the third
    // "enter" it reads 2, then stores and sends 3; the events that follow read 3 and leave it
    // alone.
    int levelIndex = database->Get<int>(attemptsKey, 0);
    BattleState& battle = Slot<BattleState>();
    AnalyticsParameters event;
    if (type == "enter") {
        // Replaces the whole state, so a field that is not named here returns to its default. The
        // number must be carried over by hand; its old value is read before the assignment takes
        // place.
        battle = {.skirmishUniqueId = battle.skirmishUniqueId + 1, .shipStartHealth = Records().ship->CurrentHp};
        tracker::RestartLevelClock();
        database->Set(attemptsKey, ++levelIndex, /*persist=*/true);
    } else {
        event = DamageSums();
        event.Add("revives", ToText(battle.reviveCount));
    }
    Append(event, {{"type", type},
                   {"unique_id", ToText(battle.skirmishUniqueId)},
                   {"fort_level", fortLevelId},
                   {"level_index", ToText(levelIndex)},
                   {"duration", tracker::LevelDuration()},
                   {"max_ship_health", tracker::MaxShipHealth()},
                   {"ship_health", ToText(battle.shipStartHealth)},
                   {"health_left", ToText(Records().ship->CurrentHp)}});
    tracker::AddShipItems(event);
    event.Add("rewards", tracker::JsonText(rewards));
    return event;
}

/// A stronghold's battles have ids that end in one digit, for which the difficulty's place stands in.
std::string FortLevelId(const StrongholdAnalyticsState& stronghold) {
    // With difficulty 2, the id "keep_13" becomes "keep_12". As the result is also part of the key
    // in FortData, entries are counted separately for each difficulty.
    const std::string& id = stronghold.SelectedDifficulty->SkirmishData->id;
    return id.substr(0, id.size() - 1) + ToText(stronghold.SelectedDifficultyIndex);
}

}  // namespace

void AnalyticTracker::TrackSkirmish(String type, String skirmishId, const Pairs& rewards) {
    // The lambda holds references to the arguments, so it may run only while this call lasts.
    Attempt([&] {
        AnalyticsParameters event = BattleBase(type, skirmishId);
        event.Add("rewards", tracker::JsonText(rewards));
        SendEvent("skirmish", event);
    });
}

void AnalyticTracker::TrackTribesBattle(String type, String skirmishId, String tribeId) {
    Attempt([&] {
        AnalyticsParameters event = BattleBase(type, skirmishId);
        Append(event, {{"tribe_id", tribeId}, {"attempts_left", ToText(Records().player->tribeInvasionAttempts)}});
        SendEvent("tribes", event);
    });
}

void AnalyticTracker::SendFortArenaEvent(String type, String arenaId, const Pairs& rewards) {
    Attempt([&] { SendEvent("fort_battle", FortData(type, arenaId, rewards)); });
}

// Goes out under the same event name as the fort arenas; the five fields appended here set a
// stronghold apart.
void AnalyticTracker::SendStrongholdEvent(String type, const Pairs& rewards) {
    Attempt([&] {
        const Ref<StrongholdAnalyticsState> stronghold = Injected<SkirmishSystem>()->StrongholdAnalyticsState;
        // Any arrival other than from the world map is reported as "zone map", including a method
        // added later.
        const bool fromWorldMap = stronghold->ArrivalMethod == StrongholdArrivalMethod::WorldMap;
        AnalyticsParameters event = FortData(type, FortLevelId(*stronghold), rewards);
        Append(event, {{"stronghold_type", stronghold->StrongholdType},
                       {"max_fort_level", stronghold->MaxUnlockedStrongholdLevel},
                       {"battle_stage_reached", ToText(stronghold->BattleStageReached)},
                       {"difficulty_level", ToText(stronghold->SelectedDifficultyIndex)},
                       {"arrival_method", fromWorldMap ? "world map" : "zone map"}});
        SendEvent("fort_battle", event);
    });
}

}  // namespace brinehold
