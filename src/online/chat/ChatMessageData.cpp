/*
 * Copies a channel message's ids, code and time into a chat record and parses its JSON content if
 * there is any.
 */
#include "online/chat/ChatMessageData.h"

#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerRecords.h"

namespace brinehold {

Ref<ChatMessageData> ChatMessageData::ParseChatMessage(const ChannelMessage& message) {
    const auto parsed = MakeRef<ChatMessageData>();
    parsed->messageId = message.messageId;
    parsed->senderId = message.senderId;
    parsed->channelId = message.channelId;
    parsed->groupId = message.groupId;
    // The cast checks no range, so an unknown number survives as it came and callers need a
    // default branch for it.
    parsed->code = static_cast<ChatMessageType>(message.code);
    if (!message.content.empty()) {
        parsed->chatMessageContentData =
            MakeRef<ChatMessageContentData>(FromJson<ChatMessageContentData>(message.content, "chat message"));
    }
    parsed->createTime = message.createTime;
    return parsed;
}

}  // namespace brinehold
