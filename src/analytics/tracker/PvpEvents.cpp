#include "analytics/tracker/TrackerContext.h"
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
    const ShipStrengthData strength =
        Injected<RuntimeShipStrengthDataService>()->CalculateShipStrength(GetOpponentComponent(opponent));
    const std::string none = "null";
    return {{"step", step},
            {"chest_ticks", ToText(Records().player->pvpWinsCount)},
            {"o_id", opponent ? opponent->id : none},
            {"o_trophy_count", opponent ? ToText(opponent->trophyCount) : none},
            {"p_items", tracker::ShipItems()},
            {"o_items", opponent ? ItemsOf(*opponent) : none},
            {"o_bot", opponent ? ToText(opponent->bot) : none},
            {"o_pirate_level", opponent ? ToText(opponent->pirateLevel) : none},
            {"o_ship_rating", ToText(strength.ShipStrength)},
            {"o_ship_dps", ToText(strength.ShipDPS)},
            {"battle_id", battleId}};
}

}  // namespace

void AnalyticTracker::TrackPvpOpenUI(String step, String origin) {
    SendEvent("pvp_battle", {{"step", step}, {"entry_type", origin}});
}

void AnalyticTracker::TrackPvpUIEvent(String step) {
    SendEvent("pvp_battle", {{"step", step}});
}

void AnalyticTracker::TrackPvpOpponentOnline(String step, String opponentId) {
    SendEvent("pvp_battle", {{"step", step}, {"o_id", opponentId}});
}

void AnalyticTracker::TrackPvpBattleStart(String battleId) {
    Attempt([&] {
        tracker::RestartLevelClock();
        const AnalyticsParameters event = PvpData("enter", battleId);
        tracker::ResetDamageSums();
        SendEvent("pvp_battle", event);
    });
}

void AnalyticTracker::TrackPvpBattleEnd(String step, String battleId) {
    Attempt([&] {
        const float opponentHealth = CurrentOpponent() ? Records().player->pvpOpponentHealthRemaining : 0;
        AnalyticsParameters event = PvpData(step, battleId);
        tracker::Append(event, {{"damage_taken", ToText(Counters().zone.DamageTaken)},
                                {"damage_dealt", ToText(Counters().zone.DamageDealt)},
                                {"duration", tracker::LevelDuration()},
                                {"p_health_left", ToText(Records().ship->CurrentHp)},
                                {"o_health_left", ToText(opponentHealth)}});
        SendEvent("pvp_battle", event);
    });
}

}  // namespace brinehold
