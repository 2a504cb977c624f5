/*
 * Reports the life of a fleet, from creating, searching and joining to leaving, and the steps of a
 * fleet invasion. Some methods send what the caller passes, while others read the current fleet
 * from FleetService, so for those the service must already hold the right fleet. Invasion steps
 * share one event name: InvasionEvent starts with the step, adds the figures of InvasionFigures
 * and then the fields that belong to that step.
 */
#include "analytics/tracker/TrackerContext.h"
#include "app/base/constants/AnalyticNames.h"
#include "online/fleet/FleetData.h"
#include "online/fleet/FleetInvasionBattleService.h"
#include "online/fleet/FleetService.h"
#include "online/pvp/PvpService.h"
#include "sea/battles/FleetInvasionBattleSystem.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/fleet_finder_panel.h"

namespace brinehold {
namespace {

using tracker::Attempt;
using tracker::Records;

// Can be null when there is no current fleet, which InvasionEvent checks before it goes on.
Ref<FleetData> CurrentFleet() {
    return Injected<FleetService>()->currentFleetData;
}

// Needs a fleet with invasionData, which is dereferenced at once. Three scores are sent side by
// side: the player's entry in the invasion's score table, the score of the battle at hand and the
// fleet's total. The first is looked up by the user id of the session, with a fallback for a
// player who has no entry yet.
AnalyticsParameters InvasionFigures(const FleetData& fleet) {
    const FleetInvasionEntryData& invasion = *fleet.invasionData;
    const Injected<FleetInvasionBattleService> battle;
    const Injected<FleetInvasionBattleSystem> referee;
    return {{Constants::ANALYTIC_FLEETS_INVASION_ID, invasion.invasionId},
            {Constants::ANALYTIC_FLEETS_INVASION_TYPE, ToText(invasion.invasionType)},
            {Constants::ANALYTIC_FLEETS_HIGHEST_SCORE,
             ToText(invasion.invasionScores.GetOr(Injected<PvpService>()->GetUserIdFromSession()))},
            {Constants::ANALYTIC_FLEETS_SCORE, ToText(battle->GetScore())},
            {Constants::ANALYTIC_FLEETS_TOTAL_INVASION_SCORE, ToText(fleet.FleetScore())},
            {Constants::ANALYTIC_FLEETS_INVASION_TICKETS, ToText(Records().currency->invasionTicketCurrency)},
            {Constants::ANALYTIC_FLEETS_TIME_LEFT, ToText(referee->timeLeft)},
            {Constants::ANALYTIC_FLEETS_DAMAGE_TAKEN, ToText(battle->GetTotalDamageReceived())},
            {Constants::ANALYTIC_FLEETS_DAMAGE_DEALT, ToText(battle->GetTotalDamageDone())},
            {Constants::ANALYTIC_FLEETS_DURATION, ToText(referee->battleDuration)}};
}

}  // namespace

// Call it once the new fleet is the current one: its id, name, description and emblem are read
// from there and not passed in.
void AnalyticTracker::FleetCreate() {
    Attempt([] {
        const Ref<FleetData> fleet = CurrentFleet();
        SendEvent(Constants::ANALYTIC_FLEETS_FLEET_CREATE, {{"fleet_id", fleet->fleetId},
                                                            {"fleet_name", fleet->fleetName},
                                                            {"fleet_description", fleet->fleetDescription},
                                                            {"emblem", fleet->avatarUrl}});
    });
}

// There is no fleet to read from after a rejection, so the refused name comes from the caller.
void AnalyticTracker::FleetCreationRejectedByProfanity(String fleetName) {
    SendEvent(Constants::ANALYTIC_FLEETS_FLEET_FILTER, {{"fleet_name", fleetName}});
}

void AnalyticTracker::FleetJoin(String fleetName, String fleetId, int memberCount) {
    Attempt([&] {
        // The source is inferred from the screen: with the fleet finder open the join counts as
        // "recommended", otherwise as "search". It must therefore be reported before that panel
        // closes.
        const bool wasRecommended = Injected<GUIService>()->IsPanelOpen(Constants::PANEL_ID_FLEET_FINDER_PANEL);
        SendEvent(Constants::ANALYTIC_FLEETS_FLEET_JOIN, {{"fleet_name", fleetName},
                                                          {"fleet_id", fleetId},
                                                          {"type", "join"},
                                                          {"source", wasRecommended ? "recommended" : "search"},
                                                          {"member_count", ToText(memberCount)}});
    });
}

void AnalyticTracker::FleetSearchResult(int resultLength) {
    SendEvent(Constants::ANALYTIC_FLEETS_FLEET_SEARCH_RESULT, {{"result_length", ToText(resultLength)}});
}

// The type is the caller's choice here, whereas FleetJoin has a fixed one.
void AnalyticTracker::FleetLeave(String fleetName, String fleetId, String type, int memberCount) {
    SendEvent(
        Constants::ANALYTIC_FLEETS_FLEET_LEAVE,
        {{"fleet_name", fleetName}, {"fleet_id", fleetId}, {"member_count", ToText(memberCount)}, {"type", type}});
}

// The action is fixed to "kick", and the fleet is the current one; who was affected is not part of
// the event.
void AnalyticTracker::FleetRoleChanged() {
    Attempt([] {
        const Ref<FleetData> fleet = CurrentFleet();
        SendEvent(Constants::ANALYTIC_FLEETS_FLEET_ROLES,
                  {{"fleet_name", fleet->fleetName}, {"fleet_id", fleet->fleetId}, {"action", "kick"}});
    });
}

// The entry type is used for the opening of the popup and ignored for other steps.
void AnalyticTracker::InvasionEvent(String step, String entryType) {
    Attempt([&] {
        const Ref<FleetData> fleet = CurrentFleet();
        // Without a fleet there are no figures to report, so the whole event is dropped, whatever
        // the step.
        if (!fleet) {
            return;
        }
        AnalyticsParameters event{{Constants::ANALYTIC_FLEETS_STEP, step}};
        if (step == Constants::ANALYTIC_FLEETS_POPUP_OPEN) {
            event.Add(Constants::ANALYTIC_FLEETS_ENTRY_TYPE, entryType);
        }
        tracker::Append(event, InvasionFigures(*fleet));
        // The test works by exclusion: a step that is not one of these three, and so also a new
        // one, is taken to have a battle behind it and gets the number of waves completed.
        if (step != Constants::ANALYTIC_FLEETS_POPUP_OPEN && step != Constants::ANALYTIC_FLEETS_CLICK &&
            step != Constants::ANALYTIC_FLEETS_ENTER) {
            event.Add(Constants::ANALYTIC_FLEETS_WAVE_COMPLETED,
                      ToText(Injected<FleetInvasionBattleService>()->WavesCompleted()));
        }
        // A claim has passed the test above as well, so it carries both the waves and the chest.
        if (step == Constants::ANALYTIC_FLEETS_CLAIM) {
            event.Add(Constants::ANALYTIC_FLEETS_CHEST_ID, Records().player->invasionRewardId);
        }
        tracker::AddShipItems(event);
        SendEvent(Constants::ANALYTIC_FLEETS_INVASION_BATTLE, event);
    });
}

}  // namespace brinehold
