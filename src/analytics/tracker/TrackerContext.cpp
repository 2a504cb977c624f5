/*
 * Holds what the event functions of the tracker share: the guarded way to the analytics service,
 * the player's records, the counters, the level clock and the conversion of items and amounts into
 * JSON. `RefreshReferences` fetches the records from their services into a slot, and `Records`
 * hands them out from there. Events are built by their callers, mostly inside `Attempt`, and then
 * leave through `SendEvent`.
 */
#include "analytics/tracker/TrackerContext.h"

#include "analytics/errors/ErrorReporting.h"
#include "analytics/service/IAnalyticsService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "framework/game/GameServices.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/json/Json.h"

namespace brinehold {
namespace {

// One clock serves levels and PvP battles alike, so whichever was entered last sets the start.
struct LevelClock {
    double levelStartTime = 0;
};

/// A fitting that the tables do not know, as an old or damaged save may hold, has no specialty to tell.
template <class Row>
std::string SpecialtyText(const Ref<Row>& row) {
    // The specialty is written as its number here, not as its name.
    return row ? ToText(static_cast<int>(row->specialty)) : "null";
}

void AddSlot(OrderedMap<std::string, std::string>& slots, int number, const std::pair<std::string, int>& item,
             const std::string& specialty) {
    slots.Add(Format("slot_{0}_id", number), item.first);
    slots.Add(Format("slot_{0}_level", number), ToText(item.second));
    slots.Add(Format("slot_{0}_type", number), specialty);
}

}  // namespace

// A failed delivery is caught and reported here, so the caller goes on as if the event had been
// sent. Callers that clear counters after sending therefore clear them even then.
void AnalyticTracker::SendEvent(String eventName, const AnalyticsParameters& eventData) {
    tracker::Attempt([&] { GameServices::Analytics()->TrackEvent(eventName, eventData); });
}

void AnalyticTracker::RefreshReferences() {
    // All five are fetched before the slot is assigned, so if one service throws, the earlier set
    // stays whole. The references are held until the next call, so this must run again if a
    // service changes to another record object.
    Slot<tracker::PlayerRecords>() = {
        .currency = Injected<RuntimeCurrencyDataService>()->GetRuntimeCurrencyData(),
        .progression = Injected<RuntimeProgressionDataService>()->GetRuntimeProgressionData(),
        .crew = Injected<RuntimeCrewDataService>()->GetRuntimeCrewData(),
        .player = Injected<RuntimePlayerDataService>()->GetRuntimePlayerData(),
        .ship = Injected<RuntimeShipDataService>()->GetRuntimeShipData(),
    };
}

AnalyticCounters& AnalyticTracker::Counters() {
    return Slot<AnalyticCounters>();
}

std::string AnalyticTracker::GetLevelId() {
    const RuntimePlayerData& player = *tracker::Records().player;
    // A skirmish takes precedence while its id is set; otherwise the normal level is told.
    return player.currentSkirmishLevelId.empty() ? player.currentLevelId : player.currentSkirmishLevelId;
}

std::string AnalyticTracker::GetEquipmentData(const Pairs& equipment, const Pairs& figureheads) {
    const Injected<DataProviderSystem> dataProvider;
    OrderedMap<std::string, std::string> slots;
    // The number runs on through both lists, so keys stay unique. Two pieces of equipment take
    // slots 0 and 1, and the first figurehead takes "slot_2_id", "slot_2_level" and "slot_2_type".
    int number = 0;
    for (const auto& item : equipment) {
        AddSlot(slots, number++, item, SpecialtyText(dataProvider->GetEquipmentData(item.first)));
    }
    for (const auto& item : figureheads) {
        AddSlot(slots, number++, item, SpecialtyText(dataProvider->GetFigureheadData(item.first)));
    }
    return slots.empty() ? "null" : tracker::JsonText(slots);
}

namespace tracker {

const PlayerRecords& Records() {
    return Slot<PlayerRecords>();
}

void Attempt(const std::function<void()>& send) {
    try {
        send();
    } catch (const std::exception& error) {
        ErrorReporting::RecordException(error);
    }
}

void RestartLevelClock() {
    Slot<LevelClock>().levelStartTime = Time::ScaledTime();
}

std::string LevelDuration() {
    // Fractions are cut off, so 12.9 seconds become "12". Without an earlier restart the start is
    // 0, and the result is the whole scaled time.
    return ToText(Numbers::TruncateToInt(Time::ScaledTime() - Slot<LevelClock>().levelStartTime));
}

// Touches the two sums that PvP shares with the zone events and leaves the other zone counters
// alone.
void ResetDamageSums() {
    ZoneCounters& zone = AnalyticTracker::Counters().zone;
    zone.DamageTaken = 0;
    zone.DamageDealt = 0;
}

std::string ShipItems() {
    const Injected<RuntimeShipDataService> ship;
    return AnalyticTracker::GetEquipmentData(ship->GetShipEquipmentList(), ship->GetShipFigureheadList());
}

void AddShipItems(AnalyticsParameters& event) {
    event.Add("items", ShipItems());
    event.Add("number_of_items", ToText(Injected<RuntimeShipDataService>()->GetShipEquipmentList().size()));
}

std::string MaxShipHealth() {
    return ToText(Injected<RuntimeShipDataService>()->GetShipMaxBoostedHp());
}

std::string ActiveCrewIds() {
    return ToJson(Lists::Select(Records().crew->activeCrewMembers, [](const auto& member) { return member->id; }));
}

std::string JsonText(const AnalyticTracker::Amounts& amounts) {
    return ToJson(amounts);
}

std::string JsonText(const AnalyticTracker::Pairs& pairs) {
    return ToJson(pairs);
}

std::string JsonText(const OrderedMap<std::string, std::string>& texts) {
    return ToJson(texts);
}

void Append(AnalyticsParameters& event, const AnalyticsParameters& more) {
    for (const auto& [key, value] : more) {
        event.Add(key, value);
    }
}

}  // namespace tracker
}  // namespace brinehold
