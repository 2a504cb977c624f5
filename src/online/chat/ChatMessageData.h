#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

struct ChannelMessage;

/// The game server's codes for what a channel message is.
enum class ChatMessageType {
    Normal = 0,
    Edit = 1,
    Remove = 2,
    Joined = 3,
    Added = 4,
    Left = 5,
    Kicked = 6,
    Promoted = 7,
    Banned = 8,
    Demoted = 9,
};

/// What a player's message carries: who wrote it, as what captain, and the text.
struct ChatMessageContentData {
    /// The sender's account id with the maker.
    std::string orvoId;
    std::string playerName;
    int pirateLevel = 0;
    std::string message;
    /// The sender's language.
    std::string langTag;

    JSON_RECORD(ChatMessageContentData, orvoId, playerName, pirateLevel, message, langTag);
};

/// One message as the chat screens show it.
struct ChatMessageData {
    /// Throws `JsonError` when the content cannot be read.
    static Ref<ChatMessageData> ParseChatMessage(const ChannelMessage& message);

    std::string messageId;
    /// The game-server user id of the sender.
    std::string senderId;
    std::string channelId;
    std::string groupId;
    ChatMessageType code = ChatMessageType::Normal;
    bool isLocalUser = false;
    /// Absent when the message has no content.
    Ref<ChatMessageContentData> chatMessageContentData;
    std::string createTime;
};

/// The body of a report of a message.
struct ChatMessageReportRequest {
    std::string msgId;
    std::string msgContent;
    std::string reporterId;
    std::string reporteeId;

    JSON_RECORD(ChatMessageReportRequest, msgId, msgContent, reporterId, reporteeId);
};

}  // namespace brinehold
