/*
 * Reports what the player's ship carries and how strong its boosts are. `TrackLoadout` asks the
 * ship service for the fitted items and adds the crew from the shared records. `TrackShipBoosts`
 * reads the ship record and writes each boost as a flat and a percentage value through `AddBoost`.
 * Both read records that `RefreshReferences` stores, so that has to run first.
 */
#include "analytics/tracker/TrackerContext.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "platform/core/Strings.h"

namespace brinehold {
namespace {

using tracker::Records;
using SpecialtyBoosts = OrderedMap<EquipmentSpecialtyType, float>;

// The stat name becomes the end of two keys: "hp" gives "bonus_flat_hp" and "bonus_percentage_hp".
// Renaming a stat therefore renames both keys in the event.
void AddBoost(AnalyticsParameters& event, const std::string& stat, float flat, float percentage) {
    event.Add("bonus_flat_" + stat, ToText(flat));
    event.Add("bonus_percentage_" + stat, ToText(percentage));
}

void AddSpecialtyBoosts(AnalyticsParameters& event, const std::string& stat, const SpecialtyBoosts& flat,
                        const SpecialtyBoosts& percentage) {
    using enum EquipmentSpecialtyType;
    // The list is fixed, so each call adds six keys even if a map has no entry for a specialty;
    // `GetOr` then supplies its default. For `Pierce` and "damage" the stat handed on is
    // "pierce_damage".
    for (const EquipmentSpecialtyType specialty : {Pierce, Blast, Impact}) {
        AddBoost(event, Strings::ToLower(ToText(specialty)) + "_" + stat, flat.GetOr(specialty),
                 percentage.GetOr(specialty));
    }
}

// Gives null when no figurehead is mounted, which the caller takes as a reason to leave
// "figurehead_type" out.
Ref<FigureheadData> MountedFigurehead(const RuntimeShipData& ship) {
    return ship.ActiveFigurehead ? Injected<DataProviderSystem>()->GetFigureheadData(ship.ActiveFigurehead->Id)
                                 : nullptr;
}

}  // namespace

void AnalyticTracker::TrackLoadout(bool loadoutUpdated) {
    tracker::Attempt([&] {
        const Injected<RuntimeShipDataService> ship;
        // Both lists are fetched once, so the items and their number in the event describe the
        // same state. The number includes figureheads: 4 pieces of equipment and 1 figurehead make
        // 5.
        const Pairs equipment = ship->GetShipEquipmentList();
        const Pairs figureheads = ship->GetShipFigureheadList();
        SendEvent("loadout", {{"type", loadoutUpdated ? "defensive" : "active"},
                              {"items", GetEquipmentData(equipment, figureheads)},
                              {"number_of_items", ToText(equipment.size() + figureheads.size())},
                              {"crews", tracker::ActiveCrewIds()},
                              {"number_of_active_crews", ToText(Records().crew->activeCrewMembers.size())},
                              {"number_of_available_crews", ToText(Records().crew->availableCrewMembers.size())},
                              {"level_id", GetLevelId()}});
    });
}

void AnalyticTracker::TrackShipBoosts(ShipBoostUpdateType shipBoostUpdateType) {
    tracker::Attempt([&] {
        const RuntimeShipData& ship = *Records().ship;
        AnalyticsParameters event{{"type", ToText(shipBoostUpdateType)}};
        if (const Ref<FigureheadData> figurehead = MountedFigurehead(ship)) {
            event.Add("figurehead_type", ToText(figurehead->specialty));
        }
        AddBoost(event, "hp", ship.HpFlatBoost, ship.HpPercentageBoost);
        AddBoost(event, "movement_speed", ship.SpeedFlatBoost, ship.SpeedPercentageBoost);
        AddBoost(event, "lifesteal", ship.LifeStealFlatBoost, ship.LifeStealPercentageBoost);
        AddBoost(event, "damage", ship.WeaponFlatBoost, ship.WeaponPercentageBoost);
        AddBoost(event, "resist", ship.ArmorFlatBoost, ship.ArmorPercentageBoost);
        AddBoost(event, "reload", ship.ReloadTimeFlatBoost, ship.ReloadTimePercentageBoost);
        // The same stat names as above are used again here. The specialty in front keeps these
        // keys apart from the general "damage" and "resist" boosts.
        AddSpecialtyBoosts(event, "damage", ship.WeaponsTypeFlatBoost, ship.WeaponsTypePercentageBoost);
        AddSpecialtyBoosts(event, "resist", ship.ArmorsTypeFlatBoost, ship.ArmorsTypePercentageBoost);
        SendEvent("ship", event);
    });
}

}  // namespace brinehold
