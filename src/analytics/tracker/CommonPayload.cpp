/*
 * Gives the analytics service a table of keys with a function behind each, in three groups:
 * progress, device and battle. Since functions are handed over and not values, a figure is worked
 * out when the service asks for it, not when InitPayload runs. The functions hold no records
 * themselves but reach them through Records() on each call. Figures are passed on as text, so a
 * failed or missing reading also has to be expressed as text.
 */
#include <cstdint>
#include <filesystem>

#include "accounts/account/IOrvoAccountService.h"
#include "analytics/service/AnalyticsService.h"
#include "analytics/tracker/TrackerContext.h"
#include "app/base/constants/WorldIds.h"
#include "data/records/save/RuntimeShipComponentData.h"
#include "entities/presentation/PerformanceMonitorService.h"
#include "framework/game/GameServices.h"
#include "framework/persistence/IPersistencyService.h"
#include "platform/core/Application.h"
#include "platform/core/Lists.h"
#include "platform/device/Device.h"
#include "platform/net/Network.h"
#include "platform/render/GraphicsFacts.h"

namespace brinehold {
namespace {

using tracker::Records;
using Monitor = Injected<PerformanceMonitorService>;

// A shift by 20 bits divides by 1,048,576 and drops the remainder: 1,572,864 bytes give "1", and
// anything under one whole unit gives "0".
std::string Megabytes(std::uintmax_t bytes) {
    return ToText(bytes >> 20);
}

// The discovered list can name the same id more than once, so ids are reduced to distinct ones
// before counting: a, b, a gives "2".
std::string UniqueCrewsDiscovered() {
    const auto ids =
        Lists::Select(Records().crew->discoveredCrewMembers, [](const auto& member) { return member->id; });
    return ToText(Lists::Distinct(ids).size());
}

// The monitor answers in text, which may be "NaN"; that one answer is replaced so that the field
// still holds a number.
std::string FrameRates() {
    const std::string rates = Monitor()->GetFramesPerSecond();
    return rates == "NaN" ? "0" : rates;
}

std::string ConnectionType() {
    switch (Network::Reachability()) {
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "carrier_data_network_connection";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "wifi_or_cable_connection";
        // Takes in every other state, so a kind of network added to the enum later is reported as
        // not connected until it has a case here.
        default:
            return "not_connected";
    }
}

/// The data folder is both the internal and the external storage.
std::string DiskSpace(std::uintmax_t std::filesystem::space_info::*figure) {
    // The pointer to member picks which figure of the one query is returned. When the query fails,
    // the system's error message is sent in place of the number, so whoever reads these fields
    // must be ready for words.
    try {
        return Megabytes(std::filesystem::space(Application::Current().Options().dataFolder).*figure);
    } catch (const std::filesystem::filesystem_error& error) {
        return error.code().message();
    }
}

std::string ShipPartLevel(const char* type) {
    const Ref<RuntimeShipComponentData> part = Records().ship->ShipComponentForType(type);
    // A ship without a part of this type reports level "0" instead of leaving the field out.
    return part ? part->level : "0";
}

// Keys are the names that the service sees and need not match the fields behind them:
// "pirate_points" is filled from pirateXp, and "sc" from softCurrency. Renaming a field here is
// harmless to the event, while renaming a key changes it.
PayloadProviders ProgressFigures() {
    return {
        {"pirate_level", [] { return ToText(Records().progression->pirateLevel); }},
        {"ship_level", [] { return ToText(Records().progression->shipLevel); }},
        {"pirate_points", [] { return ToText(Records().progression->pirateXp); }},
        {"sc", [] { return ToText(Records().currency->softCurrency); }},
        {"hc", [] { return ToText(Records().currency->hardCurrency); }},
        {"plans", [] { return ToText(Records().currency->plansCurrency); }},
        {"game_index", [] { return ToText(GameServices::DB()->GetInt("game_index")); }},
        {"crew_member_count", [] { return ToText(Records().crew->availableCrewMembers.size()); }},
        {"active_crews", [] { return ToText(Records().crew->activeCrewMembers.size()); }},
        {"unique_crews_discovered", UniqueCrewsDiscovered},
        {"max_crew_size", [] { return ToText(Records().crew->shipCrewSize); }},
        {"crew_xp_tier", [] { return ToText(Records().crew->crewXpTier); }},
    };
}

/// Engine and game share one heap here, so their figures are the same.
PayloadProviders DeviceFigures() {
    // Each of these four readers stands behind two keys below, so a change to one alters both
    // fields. The memory figures that come from the monitor bypass Megabytes and keep the form the
    // monitor gives them.
    const auto heapUsed = [] { return Megabytes(Device::Heap().used); };
    const auto heapReserved = [] { return Megabytes(Device::Heap().reserved); };
    const auto freeSpace = [] { return DiskSpace(&std::filesystem::space_info::available); };
    const auto totalSpace = [] { return DiskSpace(&std::filesystem::space_info::capacity); };
    return {
        {"battery_level", [] { return ToText(Device::BatteryLevel()); }},
        {"fps", FrameRates},
        {"used_heap_size", heapUsed},
        {"total_reserved_memory", heapReserved},
        {"total_memory_allocation", [] { return Monitor()->GetPerformanceReportingAppMemory(); }},
        {"available_memory", [] { return Monitor()->GetPerformanceReportingFreeMemory(); }},
        {"memory_threshold", [] { return Monitor()->GetPerformanceReportingMemoryThreshold(); }},
        {"is_memory_low", [] { return Monitor()->GetPerformanceReportingIsMemoryLow(); }},
        {"scene_used_size", heapUsed},
        {"scene_heap_size", heapReserved},
        {"texture_memory", [] { return Megabytes(Slot<GraphicsFacts>().textureBytes); }},
        {"connection_type", ConnectionType},
        {"internal_available_space", freeSpace},
        {"internal_total_space", totalSpace},
        {"external_available_space", freeSpace},
        {"external_total_space", totalSpace},
    };
}

// These read the ship, player and currency records at the moment of the call, so they follow the
// ship through a battle without being registered again.
PayloadProviders BattleFigures() {
    return {
        {"max_ship_hp", tracker::MaxShipHealth},
        {"curr_ship_hp", [] { return ToText(Records().ship->CurrentHp); }},
        {"orvo_id", [] { return GameServices::OrvoAccountService()->GetGameAccountId(); }},
        {"trophy", [] { return ToText(Records().player->pvpTrophieCount); }},
        {"b_token", [] { return ToText(Records().currency->battleTokensCurrency); }},
        {"br_lvl", [] { return ShipPartLevel(Constants::SHIP_PART_BACK); }},
        {"rig_lvl", [] { return ShipPartLevel(Constants::SHIP_PART_SAILS); }},
        {"hull_lvl", [] { return ShipPartLevel(Constants::SHIP_PART_BOWSPRIT); }},
        {"ship_rating", [] { return ToText(Records().ship->ShipStrength); }},
        {"ship_dps", [] { return ToText(Records().ship->ShipDPS); }},
        {"ship_resistance", [] { return ToText(Records().ship->ShipResistance); }},
    };
}

}  // namespace

void AnalyticTracker::InitPayload() {
    // Comes before the first provider is registered, so that none of them can be asked for a
    // figure ahead of it.
    RefreshReferences();
    // AddConfigFromContext is called on the concrete class, so the registered analytics service
    // has to be an AnalyticsService.
    const Ref<AnalyticsService> service = RefCast<AnalyticsService>(GameServices::Analytics());
    // The list keeps the three groups alive for the whole loop. A new figure needs just an entry
    // in one of them; no key may appear in two.
    for (const PayloadProviders& group : {ProgressFigures(), DeviceFigures(), BattleFigures()}) {
        for (const auto& [key, provider] : group) {
            service->AddConfigFromContext(key, provider);
        }
    }
}

}  // namespace brinehold
