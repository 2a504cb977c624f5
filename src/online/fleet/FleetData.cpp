#include "online/fleet/FleetData.h"

#include "online/fleet/FleetWire.h"
#include "platform/core/Lists.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerRecords.h"

namespace brinehold {
namespace {

struct GroupFields {
    std::string id;
    std::string creatorId;
    std::string name;
    std::string description;
    std::string metadata;
    std::string avatarUrl;
    int edgeCount = 0;
    int maxCount = 0;
};

Ref<FleetData> FromFields(const GroupFields& group) {
    auto fleet = MakeRef<FleetData>();
    fleet->fleetId = group.id;
    fleet->fleetCreatorId = group.creatorId;
    fleet->fleetName = group.name;
    fleet->fleetDescription = group.description;
    fleet->metaData = group.metadata;
    fleet->avatarUrl = group.avatarUrl;
    fleet->memberCount = group.edgeCount;
    fleet->memberLimit = group.maxCount;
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
    member->score = Numbers::TryParseInt(fleetUser.metadata.value_or("")).value_or(0);
    member->state = state;
    return member;
}

Ref<FleetData> FleetData::ParseFleetData(const ServerGroup& group) {
    return FromFields({group.id, group.creatorId, group.name, group.description, group.metadata, group.avatarUrl,
                       group.edgeCount, group.maxCount});
}

Ref<FleetData> FleetData::ParseFleetData(const FleetGroupData& group) {
    return FromFields({group.id.value_or(""), group.creatorId.value_or(""), group.name.value_or(""),
                       group.description.value_or(""), group.metadata.value_or(""), group.avatarUrl.value_or(""),
                       group.edgeCount, group.maxCount});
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
    return static_cast<int>(sum);
}

}  // namespace brinehold
