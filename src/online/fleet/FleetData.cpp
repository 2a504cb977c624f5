/*
 * Turns the game server's records of groups and users into the fleet records that the game reads.
 * Both kinds of group record go through one conversion, so a fleet from a listing and one from a
 * remote function's answer are built alike. The member list and the leader are not filled here;
 * they stay unset until a caller adds them.
 */
#include "online/fleet/FleetData.h"

#include "online/fleet/FleetWire.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerRecords.h"

namespace brinehold {
namespace {

Ref<FleetData> FromGroup(const ServerGroup& group) {
    auto fleet = MakeRef<FleetData>();
    fleet->fleetId = group.id;
    fleet->fleetCreatorId = group.creatorId;
    fleet->fleetName = group.name;
    fleet->fleetDescription = group.description;
    fleet->metaData = group.metadata;
    fleet->avatarUrl = group.avatarUrl;
    fleet->memberCount = group.edgeCount;
    fleet->memberLimit = group.maxCount;
    // Empty metadata leaves invasionData null, so readers have to test the pointer first.
    if (!group.metadata.empty()) {
        fleet->invasionData =
            MakeRef<FleetInvasionEntryData>(FromJson<FleetInvasionEntryData>(group.metadata, "the fleet's invasion"));
    }
    return fleet;
}

}  // namespace

Ref<FleetMemberEntryData> FleetMemberEntryData::ParseMemberData(const FleetUserData& fleetUser,
                                                                FleetMemberStatusType state) {
    auto member = MakeRef<FleetMemberEntryData>();
    member->id = fleetUser.id.value_or("");
    member->playerName = fleetUser.displayName.value_or("");
    member->pirateLevel = fleetUser.pirateLevel;
    // A text such as "1250" gives 1250; an absent text gives 0.
    member->score = Numbers::TryParseInt(fleetUser.metadata.value_or("")).value_or(0);
    member->state = state;
    return member;
}

Ref<FleetData> FleetData::ParseFleetData(const ServerGroup& group) {
    return FromGroup(group);
}

Ref<FleetData> FleetData::ParseFleetData(const FleetGroupData& group) {
    // Absent texts become empty ones, so a group without metadata gets no invasion.
    return FromGroup({.id = group.id.value_or(""),
                      .creatorId = group.creatorId.value_or(""),
                      .name = group.name.value_or(""),
                      .description = group.description.value_or(""),
                      .metadata = group.metadata.value_or(""),
                      .avatarUrl = group.avatarUrl.value_or(""),
                      .edgeCount = group.edgeCount,
                      .maxCount = group.maxCount});
}

int FleetData::FleetScore() const {
    if (!invasionData) {
        return 0;
    }
    // Wraps as the server's 32-bit sum would, rather than being undefined.
    std::uint32_t sum = 0;
    for (const auto& [userId, score] : invasionData->invasionScores) {
        sum += static_cast<std::uint32_t>(score);
    }
    // Scores of 120 and 80 give 200, while 2147483647 and 1 wrap to -2147483648.
    return static_cast<int>(sum);
}

}  // namespace brinehold
