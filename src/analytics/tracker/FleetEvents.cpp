#include "analytics/tracker/TrackerContext.h"
#include "app/base/Constants.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "online/fleet/FleetService.h"
#include "online/pvp/PvpService.h"
#include "sea/battles/FleetInvasionBattleSystem.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

using tracker::Attempt;
using tracker::Records;

Ref<FleetData> CurrentFleet() {
    return Injected<FleetService>()->currentFleetData;
}

AnalyticsParameters InvasionFigures(const FleetData& fleet) {
    const FleetInvasionEntryData& invasion = *fleet.invasionData;
    const Injected<FleetInvasionBattleService> battle;
    const Injected<FleetInvasionBattleSystem> referee;
    return {{"invasion_id", invasion.invasionId},
            {"invasion_type", ToText(invasion.invasionType)},
            {"highest_score", ToText(invasion.invasionScores.GetOr(Injected<PvpService>()->GetUserIdFromSession()))},
            {"score", ToText(battle->GetScore())},
            {"total_invasion_score", ToText(fleet.FleetScore())},
            {"invasion_tickets", ToText(Records().currency->invasionTicketCurrency)},
            {"time_left", ToText(referee->timeLeft)},
            {"damage_taken", ToText(battle->GetTotalDamageReceived())},
            {"damage_dealt", ToText(battle->GetTotalDamageDone())},
            {"duration", ToText(referee->battleDuration)}};
}

}  // namespace

void AnalyticTracker::FleetCreate() {
    Attempt([] {
        const Ref<FleetData> fleet = CurrentFleet();
        SendEvent("fleet_create", {{"fleet_id", fleet->fleetId},
                                   {"fleet_name", fleet->fleetName},
                                   {"fleet_description", fleet->fleetDescription},
                                   {"emblem", fleet->avatarUrl}});
    });
}

void AnalyticTracker::FleetCreationRejectedByProfanity(String fleetName) {
    SendEvent("fleet_filter", {{"fleet_name", fleetName}});
}

void AnalyticTracker::FleetJoin(String fleetName, String fleetId, int memberCount) {
    Attempt([&] {
        const bool wasRecommended = Injected<GUIService>()->IsPanelOpen(Constants::PANEL_ID_FLEET_FINDER_PANEL);
        SendEvent("fleet_join", {{"fleet_name", fleetName},
                                 {"fleet_id", fleetId},
                                 {"type", "join"},
                                 {"source", wasRecommended ? "recommended" : "search"},
                                 {"member_count", ToText(memberCount)}});
    });
}

void AnalyticTracker::FleetSearchResult(int resultLength) {
    SendEvent("fleet_search_result", {{"result_length", ToText(resultLength)}});
}

void AnalyticTracker::FleetLeave(String fleetName, String fleetId, String type, int memberCount) {
    SendEvent(
        "fleet_leave",
        {{"fleet_name", fleetName}, {"fleet_id", fleetId}, {"member_count", ToText(memberCount)}, {"type", type}});
}

void AnalyticTracker::FleetRoleChanged() {
    Attempt([] {
        const Ref<FleetData> fleet = CurrentFleet();
        SendEvent("fleet_roles", {{"fleet_name", fleet->fleetName}, {"fleet_id", fleet->fleetId}, {"action", "kick"}});
    });
}

void AnalyticTracker::InvasionEvent(String step, String entryType) {
    Attempt([&] {
        const Ref<FleetData> fleet = CurrentFleet();
        if (!fleet) {
            return;
        }
        AnalyticsParameters event{{"step", step}};
        if (step == "popup_open") {
            event.Add("entry_type", entryType);
        }
        tracker::Append(event, InvasionFigures(*fleet));
        if (step != "popup_open" && step != "click" && step != "enter") {
            event.Add("wave_completed", ToText(Injected<FleetInvasionBattleService>()->WavesCompleted()));
        }
        if (step == "claim") {
            event.Add("chest_id", Records().player->invasionRewardId);
        }
        tracker::AddShipItems(event);
        SendEvent("invasion_battle", event);
    });
}

}  // namespace brinehold
