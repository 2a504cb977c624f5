/*
 * Reports PvP battles and the screens around them, under one event name and told apart by the step
 * value. The screen functions send just the few texts they are given. Battle start and end share
 * `PvpData`, which combines the current opponent's profile, the opponent's computed ship strength
 * and the player's items and win count. A start restarts the level clock and clears the damage
 * sums, and the matching end reads both, so the two have to be called in that order.
 */
#include "analytics/tracker/TrackerContext.h"
#include "app/base/constants/AnalyticNames.h"
#include "app/base/constants/GeneralValues.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/ShipStrengthData.h"
#include "data/ship/RuntimeShipStrengthDataService.h"
#include "entities/components/OpponentComponent.h"
#include "online/pvp/PvpService.h"
#include "sea/combat/OpponentComponentFactory.h"

namespace brinehold {
namespace {

using tracker::Attempt;
using tracker::Records;

// The reference may be empty, so the callers here test it before they read through it.
Ref<RuntimeProfileData> CurrentOpponent() {
    return Injected<PvpService>()->currentOpponentProfileData;
}

/// An opponent who is absent, or whose ship is unknown, has a ship without any strength.
OpponentComponent GetOpponentComponent(const Ref<RuntimeProfileData>& opponent) {
    return opponent ? Injected<OpponentComponentFactory>()->Create(opponent) : OpponentComponent();
}

std::string ItemsOf(const RuntimeProfileData& profile) {
    return AnalyticTracker::GetEquipmentData(profile.GetShipEquipmentList(), profile.GetShipFigureheadList());
}

AnalyticsParameters PvpData(const std::string& step, const std::string& battleId) {
    const Ref<RuntimeProfileData> opponent = CurrentOpponent();
    // Strength is computed even without an opponent, from the default component. Rating and DPS
    // are therefore numbers in each event, while the other opponent fields fall back to `none`.
    const ShipStrengthData strength =
        Injected<RuntimeShipStrengthDataService>()->CalculateShipStrength(GetOpponentComponent(opponent));
    const std::string none = Constants::DEFAULT_INVALID_VALUE;
    return {{Constants::ANALYTIC_PVP_STEP, step},
            {Constants::ANALYTIC_PVP_CHEST_TICKS, ToText(Records().player->pvpWinsCount)},
            {Constants::ANALYTIC_PVP_OPPONENT_ID, opponent ? opponent->id : none},
            {Constants::ANALYTIC_PVP_OPPONENT_TROPHY_COUNT, opponent ? ToText(opponent->trophyCount) : none},
            {Constants::ANALYTIC_PVP_PLAYER_ITEMS, tracker::ShipItems()},
            {Constants::ANALYTIC_PVP_OPPONENT_ITEMS, opponent ? ItemsOf(*opponent) : none},
            {Constants::ANALYTIC_PVP_OPPONENT_BOT, opponent ? ToText(opponent->bot) : none},
            {Constants::ANALYTIC_PVP_OPPONENT_PIRATE_LEVEL, opponent ? ToText(opponent->pirateLevel) : none},
            {Constants::ANALYTIC_PVP_OPPONENT_SHIP_RATING, ToText(strength.ShipStrength)},
            {Constants::ANALYTIC_PVP_OPPONENT_SHIP_DPS, ToText(strength.ShipDPS)},
            {Constants::ANALYTIC_PVP_BATTLE_ID, battleId}};
}

}  // namespace

void AnalyticTracker::TrackPvpOpenUI(String step, String origin) {
    SendEvent(Constants::ANALYTIC_PVP_EVENT_BATTLE,
              {{Constants::ANALYTIC_PVP_STEP, step}, {Constants::ANALYTIC_PVP_POPUP_ENTRY_TYPE, origin}});
}

void AnalyticTracker::TrackPvpUIEvent(String step) {
    SendEvent(Constants::ANALYTIC_PVP_EVENT_BATTLE, {{Constants::ANALYTIC_PVP_STEP, step}});
}

void AnalyticTracker::TrackPvpOpponentOnline(String step, String opponentId) {
    SendEvent(Constants::ANALYTIC_PVP_EVENT_BATTLE,
              {{Constants::ANALYTIC_PVP_STEP, step}, {Constants::ANALYTIC_PVP_OPPONENT_ID, opponentId}});
}

void AnalyticTracker::TrackPvpBattleStart(String battleId) {
    Attempt([&] {
        // The clock restarts before anything that can fail. If building the event throws, the
        // battle's duration is still measured from here, though the start event is lost.
        tracker::RestartLevelClock();
        const AnalyticsParameters event = PvpData(Constants::ANALYTIC_PVP_ENTER, battleId);
        // Damage from before the battle must not count towards it. Only the two damage sums are
        // cleared, because the rest of the zone counters still belong to the zone visit that
        // `SendLeaveZoneEvent` reports.
        tracker::ResetDamageSums();
        SendEvent(Constants::ANALYTIC_PVP_EVENT_BATTLE, event);
    });
}

void AnalyticTracker::TrackPvpBattleEnd(String step, String battleId) {
    Attempt([&] {
        // Without an opponent the health is sent as 0 and not as the invalid value that `PvpData`
        // uses for the profile fields.
        const float opponentHealth = CurrentOpponent() ? Records().player->pvpOpponentHealthRemaining : 0;
        AnalyticsParameters event = PvpData(step, battleId);
        // These values come on top of the ones a start event has. The sums are read and not
        // cleared, so they go on growing until the next battle start or the end of the zone visit.
        tracker::Append(event, {{Constants::ANALYTIC_PVP_DAMAGE_TAKEN, ToText(Counters().zone.DamageTaken)},
                                {Constants::ANALYTIC_PVP_DAMAGE_DEALT, ToText(Counters().zone.DamageDealt)},
                                {Constants::ANALYTIC_PVP_DURATION, tracker::LevelDuration()},
                                {Constants::ANALYTIC_PVP_PLAYER_HEALTH_LEFT, ToText(Records().ship->CurrentHp)},
                                {Constants::ANALYTIC_PVP_OPPONENT_HEALTH_LEFT, ToText(opponentHealth)}});
        SendEvent(Constants::ANALYTIC_PVP_EVENT_BATTLE, event);
    });
}

}  // namespace brinehold
