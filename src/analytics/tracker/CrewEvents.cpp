/*
 * Builds the events for single crew members, for fusing them and for depots. The shorter TrackCrew
 * fills in the number of available crew from the records and hands over to the longer one, which
 * sends. All fusion events share the name "crew_fuse" and differ by type; the click and the
 * confirmation also share the fields made by Fusion. Lists of crew travel as JSON text inside a
 * single field.
 */
#include "analytics/tracker/TrackerContext.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/crew/CrewMemberData.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/json/Json.h"

namespace brinehold {
namespace {

using String = AnalyticTracker::String;
using tracker::Attempt;
using tracker::Records;

// What FusionCrewToJson writes for one crew member.
struct CrewAnalyticsInfo {
    std::string id;
    /// The fusion level.
    int fl = 0;
    /// -1 for a pirate whom the tables do not know.
    int star = 0;

    JSON_RECORD(CrewAnalyticsInfo, id, fl, star);
};

// The id and fusion level come from the player's own member, while the stars come from the game's
// tables, found by id. A member "a" at fusion level 2 whose row has a star level of 3 becomes the
// id "a", fl 2 and star 3.
std::string FusionCrewToJson(const AnalyticTracker::Crew& crew) {
    return ToJson(Lists::Select(crew, [](const Ref<RuntimePlayerCrewMemberData>& member) {
        // The row is null for an id that has no entry in the tables. Sending -1 then keeps such a
        // member in the list and apart from one with a real star level of 0.
        const Ref<CrewMemberData> row = Injected<DataProviderSystem>()->GetCrewMemberData(member->id);
        return CrewAnalyticsInfo{member->id, member->fusionLevel, row ? Numbers::RoundToInt(row->starLevel) : -1};
    }));
}

// The level and the stars arrive as text and are passed on unchanged; nothing here checks that
// they are numbers.
AnalyticsParameters Fusion(String type, String targetCrewId, String fusionLevel, String requiredStars,
                           const AnalyticTracker::Crew& crewUsed) {
    return {{"type", type},
            {"target_crew", targetCrewId},
            {"fusion_level", fusionLevel},
            {"req_star", requiredStars},
            {"crews_used", FusionCrewToJson(crewUsed)}};
}

}  // namespace

void AnalyticTracker::TrackCrew(String type, String crewId, String source, String levelId) {
    Attempt([&] {
        // The count is taken at the time of the call, so whether it includes a crew member just
        // gained or lost depends on whether the records were changed before.
        TrackCrew(type, crewId, static_cast<int>(Records().crew->availableCrewMembers.size()), source, levelId);
    });
}

// The caller's count is sent as given, while the active crew and its size are read from the
// records now. An empty levelId stands for the level the player is in.
void AnalyticTracker::TrackCrew(String type, String crewId, int availableCrewCount, String source, String levelId) {
    Attempt([&] {
        SendEvent("crew", {{"type", type},
                           {"crew_id", crewId},
                           {"crews", tracker::ActiveCrewIds()},
                           {"number_of_active_crews", ToText(Records().crew->activeCrewMembers.size())},
                           {"number_of_available_crews", ToText(availableCrewCount)},
                           {"level_id", levelId.empty() ? Records().player->currentLevelId : levelId},
                           {"source", source}});
    });
}

void AnalyticTracker::TrackCrewFuseButtonClicked(String targetCrewId, String fusionLevel, String requiredStars,
                                                 const Crew& crewUsed) {
    Attempt([&] { SendEvent("crew_fuse", Fusion("fuse_click", targetCrewId, fusionLevel, requiredStars, crewUsed)); });
}

// Adds to the fields of the click the state of the whole crew, on the ship and off it, as the
// caller passes it. Both fields are sent even when a list is empty.
void AnalyticTracker::TrackCrewFuseConfirmed(String targetCrewId, String fusionLevel, String requiredStars,
                                             const Crew& crewUsed, const Crew& shipCrew, const Crew& nonShipCrew) {
    Attempt([&] {
        AnalyticsParameters event = Fusion("fuse_confirm", targetCrewId, fusionLevel, requiredStars, crewUsed);
        event.Add("ship_crew_state", FusionCrewToJson(shipCrew));
        event.Add("nonship_crew_state", FusionCrewToJson(nonShipCrew));
        SendEvent("crew_fuse", event);
    });
}

// No target has been chosen at this point, so the type is all there is to send; it tells this way
// in from the one through the panel below.
void AnalyticTracker::TrackCrewFuseBuildingClicked() {
    Attempt([] { SendEvent("crew_fuse", {{"type", "click_from_building"}}); });
}

void AnalyticTracker::TrackCrewFuseFromManagement() {
    Attempt([] { SendEvent("crew_fuse", {{"type", "click_from_panel"}}); });
}

// The level is the player's current one, whereas the number of crew and their stars are the
// caller's figures and are not compared with the records.
void AnalyticTracker::TrackDepots(String type, String objectId, int crewMembersInDepot, int totalCrewStars,
                                  String crewId, String taxCollected) {
    Attempt([&] {
        SendEvent("depots", {{"type", type},
                             {"object_id", objectId},
                             {"level_id", Records().player->currentLevelId},
                             {"crew_id", crewId},
                             {"number_of_crews", ToText(crewMembersInDepot)},
                             {"total_crew_stars", ToText(totalCrewStars)},
                             {"tax_collected", taxCollected}});
    });
}

}  // namespace brinehold
