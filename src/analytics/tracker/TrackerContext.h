#pragma once

#include <functional>
#include <string>

#include "analytics/AnalyticTracker.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "platform/core/Format.h"
#include "platform/inject/Injected.h"

/// What the topics of `AnalyticTracker` share. Nothing outside this folder uses it.
namespace brinehold::tracker {

/// The records that events read. They are empty until the first `RefreshReferences`.
struct PlayerRecords {
    Ref<RuntimeCurrencyData> currency;
    Ref<RuntimeProgressionData> progression;
    Ref<RuntimeCrewData> crew;
    Ref<RuntimePlayerData> player;
    Ref<RuntimeShipData> ship;
};

const PlayerRecords& Records();

/// Runs the building and sending of an event. A failure is reported and costs only that event.
void Attempt(const std::function<void()>& send);

/// Marks the entry into a level or a battle.
void RestartLevelClock();
/// Whole seconds of engine time since that entry.
std::string LevelDuration();
void ResetDamageSums();

/// The player's equipment and figureheads, as `GetEquipmentData` writes them.
std::string ShipItems();
/// Adds "items" and "number_of_items", which leaves figureheads out.
void AddShipItems(AnalyticsParameters& event);
std::string MaxShipHealth();
std::string ActiveCrewIds();

std::string JsonText(const AnalyticTracker::Amounts& amounts);
std::string JsonText(const AnalyticTracker::Pairs& pairs);
std::string JsonText(const OrderedMap<std::string, std::string>& texts);

void Append(AnalyticsParameters& event, const AnalyticsParameters& more);

}  // namespace brinehold::tracker
