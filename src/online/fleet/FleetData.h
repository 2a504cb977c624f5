#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonValue.h"

namespace brinehold {

struct FleetGroupData;
struct FleetUserData;
struct ServerGroup;

/// The roles of a fleet's members, numbered as the server numbers its group states. The leader is the `Superadmin`.
NAMED_ENUM(FleetMemberStatusType, Superadmin = 0, Admin = 1, Member = 2, JoinRequest = 3);

/// Where a fleet stands in the cycle of invasions. The server keeps it as JSON in the group's metadata text.
struct FleetInvasionEntryData {
    /// Members who may not fight the present invasion; only the keys count. An answer without it gives no reward to
    /// collect in the cooldown.
    std::optional<OrderedMap<std::string, JsonValue>> blacklist;
    /// Picks the invasion's difficulty and rewards.
    int fleetLevel = 0;
    std::string invasionId;
    /// When the present phase ends, in Unix seconds.
    int invasionResetTs = 0;
    int invasionNextStartTs = 0;
    /// Each attacker's best score, by game-server user id.
    OrderedMap<std::string, int> invasionScores;
    /// The index of the invasion's waves; negative while none is set.
    int invasionType = 0;
    /// Between invasions: the time of results and rewards.
    bool cooldown = false;

    JSON_RECORD(FleetInvasionEntryData, blacklist, fleetLevel, invasionId, invasionResetTs, invasionNextStartTs,
                invasionScores, invasionType, cooldown);
};

/// One member of a fleet.
struct FleetMemberEntryData {
    /// Reads the user's metadata as the member's score, 0 when it is not a whole number.
    static Ref<FleetMemberEntryData> ParseMemberData(const FleetUserData& fleetUser, FleetMemberStatusType state);

    /// The game-server user id.
    std::string id;
    std::string playerName;
    /// The place in a score list, from 1; the screens that order members fill it.
    int rank = 0;
    int score = 0;
    int pirateLevel = 0;
    FleetMemberStatusType state = FleetMemberStatusType::Member;
};

/// A fleet as the game knows it: a group of players on the game server with a name, an emblem and its invasion.
struct FleetData {
    static Ref<FleetData> ParseFleetData(const ServerGroup& group);
    static Ref<FleetData> ParseFleetData(const FleetGroupData& group);

    /// The sum of the members' invasion scores.
    int FleetScore() const;

    std::string fleetId;
    std::string fleetCreatorId;
    /// Only a full read of the fleet knows it; empty when nobody leads.
    std::string leaderId;
    std::string fleetName;
    std::string fleetDescription;
    std::string metaData;
    /// Only a full read of the fleet, or a score submission, lists them.
    std::optional<std::vector<Ref<FleetMemberEntryData>>> members;
    /// The name of the emblem's sprite.
    std::string avatarUrl;
    int memberCount = 0;
    int memberLimit = 0;
    Ref<FleetInvasionEntryData> invasionData;
};

}  // namespace brinehold
