#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

// What the game server sends, under the names that it has on the wire. Times are ISO 8601 texts in UTC.

namespace brinehold {

struct ServerNotification {
    std::string id;
    std::string subject;
    int code = 0;
    std::string senderId;
    std::string content;
    std::string createTime;

    JSON_RECORD(ServerNotification, id, subject, code, senderId, content, createTime);
};

struct ServerNotificationList {
    /// Oldest first.
    std::vector<ServerNotification> notifications;
    /// Passing it back lists only newer ones.
    std::string cacheableCursor;

    JSON_RECORD(ServerNotificationList, notifications, cacheableCursor);
};

struct LeaderboardRecord {
    std::string ownerId;
    std::string username;
    std::string rank;
    std::string score;
    std::string metadata;

    JSON_RECORD(LeaderboardRecord, ownerId, username, rank, score, metadata);
};

struct LeaderboardRecordList {
    std::vector<LeaderboardRecord> records;
    /// Those of the owners who were asked for, wherever they rank.
    std::vector<LeaderboardRecord> ownerRecords;

    JSON_RECORD(LeaderboardRecordList, records, ownerRecords);
};

struct ServerGroup {
    std::string id;
    std::string creatorId;
    std::string name;
    std::string description;
    std::string metadata;
    std::string avatarUrl;
    /// The number of members.
    int edgeCount = 0;
    int maxCount = 0;

    JSON_RECORD(ServerGroup, id, creatorId, name, description, metadata, avatarUrl, edgeCount, maxCount);
};

struct ServerGroupUpdate {
    std::string groupId;
    std::string name;
    bool open = true;
    std::string description;
    std::string avatarUrl;

    JSON_RECORD(ServerGroupUpdate, groupId, name, open, description, avatarUrl);
};

enum class ChannelKind { Room = 1, Group = 2 };

/// A chat channel that has been joined.
struct ChatChannel {
    std::string id;

    JSON_RECORD(ChatChannel, id);
};

struct ChannelMessage {
    std::string messageId;
    std::string senderId;
    std::string channelId;
    std::string groupId;
    int code = 0;
    std::string content;
    std::string createTime;

    JSON_RECORD(ChannelMessage, messageId, senderId, channelId, groupId, code, content, createTime);
};

/// The user ids of those who came and went.
struct PresenceChange {
    std::vector<std::string> joins;
    std::vector<std::string> leaves;

    JSON_RECORD(PresenceChange, joins, leaves);
};

struct ChannelPresenceChange : PresenceChange {
    std::string roomName;

    JSON_DERIVED_RECORD(ChannelPresenceChange, PresenceChange, roomName);
};

struct MatchPresenceChange : PresenceChange {
    std::string matchId;

    JSON_DERIVED_RECORD(MatchPresenceChange, PresenceChange, matchId);
};

struct MatchmakerMatched {
    std::string matchId;

    JSON_RECORD(MatchmakerMatched, matchId);
};

struct MatchState {
    std::string matchId;
    int opCode = 0;
    std::string state;

    JSON_RECORD(MatchState, matchId, opCode, state);
};

struct StreamState {
    std::string state;

    JSON_RECORD(StreamState, state);
};

}  // namespace brinehold
