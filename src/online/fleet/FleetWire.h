/*
 * Plain records that carry fleet and invasion calls to the game server and its answers back as
 * JSON. The fleet answer nests: GetFleetDataResponse holds the user groups, a FleetUserGroup pairs
 * a fleet with its users, and a FleetUsersData pairs a membership state with the user behind it.
 * The requests are flat. The member names are the wire names, so renaming a member changes what is
 * sent and read.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/fleet/FleetData.h"
#include "platform/json/JsonRecord.h"

// The bodies of the fleet functions of the game server, under the names that they have on the wire.

namespace brinehold {

/// A fleet as the server functions describe it. The metadata is the invasion's JSON, as a text.
struct FleetGroupData {
    // An optional text keeps a missing value apart from an empty one, so test it before reading
    // it.
    std::optional<std::string> avatarUrl;
    std::optional<std::string> createTime;
    std::optional<std::string> creatorId;
    std::optional<std::string> description;
    std::optional<std::string> id;
    std::optional<std::string> langTag;
    std::optional<std::string> metadata;
    std::optional<std::string> name;
    std::optional<std::string> updateTime;
    /// The number of members.
    int edgeCount = 0;
    int maxCount = 0;
    bool open = false;

    // The fields are named a second time here; a new member has to join this list as well to take
    // part in the JSON.
    JSON_RECORD(FleetGroupData, avatarUrl, createTime, creatorId, description, id, langTag, metadata, name, updateTime,
                edgeCount, maxCount, open);
};

struct FleetUserData {
    std::optional<std::string> createTime;
    std::optional<std::string> id;
    std::optional<std::string> langTag;
    /// The member's score, as a text.
    std::optional<std::string> metadata;
    std::optional<std::string> updateTime;
    std::optional<std::string> displayName;
    int pirateLevel = 0;

    JSON_RECORD(FleetUserData, createTime, id, langTag, metadata, updateTime, displayName, pirateLevel);
};

struct FleetUsersData {
    // A record that nobody has filled says Superadmin, so do not take the default for an ordinary
    // membership.
    FleetMemberStatusType state = FleetMemberStatusType::Superadmin;
    FleetUserData user;

    JSON_RECORD(FleetUsersData, state, user);
};

struct FleetUserGroup {
    FleetGroupData group;
    std::vector<FleetUsersData> users;

    JSON_RECORD(FleetUserGroup, group, users);
};

struct GetFleetDataResponse {
    std::vector<FleetUserGroup> userGroups;

    JSON_RECORD(GetFleetDataResponse, userGroups);
};

struct CreateFleetRequest {
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> avatarUrl;
    // A new fleet is open unless the caller says otherwise, while a FleetGroupData starts as
    // closed.
    bool open = true;

    JSON_RECORD(CreateFleetRequest, name, description, avatarUrl, open);
};

struct LeaveFleetRequest {
    std::optional<std::string> groupId;

    JSON_RECORD(LeaveFleetRequest, groupId);
};

struct GetFleetDataRequest {
    std::optional<std::string> fleetId;

    JSON_RECORD(GetFleetDataRequest, fleetId);
};

struct GetRecommendedFleetRequest {
    // Callers that set nothing ask for 30 fleets; the debug fill request below starts at 0
    // instead.
    int limit = 30;
    int pirateLevel = 0;

    JSON_RECORD(GetRecommendedFleetRequest, limit, pirateLevel);
};

struct InvasionSubmitScoreRequest {
    std::optional<std::string> groupId;
    std::optional<std::string> invasionId;
    int score = 0;

    JSON_RECORD(InvasionSubmitScoreRequest, groupId, invasionId, score);
};

struct KickUserRequest {
    std::optional<std::string> groupId;
    std::optional<std::string> userId;

    JSON_RECORD(KickUserRequest, groupId, userId);
};

struct DebugFleetFillRequest {
    std::optional<std::string> fleetId;
    int limit = 0;

    JSON_RECORD(DebugFleetFillRequest, fleetId, limit);
};

struct DebugInvasionNextStateRequest {
    std::optional<std::string> fleetId;

    JSON_RECORD(DebugInvasionNextStateRequest, fleetId);
};

/// What a notification of an invasion's end says.
struct InvasionCompleteNotificationData {
    // The ids here are plain strings, so an id that was never set looks the same as an empty one.
    std::string invasionId;
    std::string fleetId;
    /// The receiver's own score.
    int userScore = 0;
    int fleetScore = 0;

    JSON_RECORD(InvasionCompleteNotificationData, invasionId, fleetId, userScore, fleetScore);
};

}  // namespace brinehold
