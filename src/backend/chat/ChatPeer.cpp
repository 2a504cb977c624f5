/*
 * Answers the game server's chat calls, keeping messages and reports in SQLite and each socket's
 * channels in memory. A socket joins a channel, which puts it in `joined`; a write needs that
 * entry, goes into the table through `Post` and is then pushed to the sockets in the channel.
 * History is read from the table and needs no joining. A group's channel asks `isGroupMember` at
 * each join, write and read, so losing membership shuts it at once.
 */
#include "backend/chat/ChatPeer.h"

#include <functional>

#include "backend/Backend.h"
#include "backend/game/GameServer.h"
#include "platform/core/Guid.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerRecords.h"

namespace brinehold::backend {
namespace {

const PeerRegistration<ChatPeer> Registration;

constexpr char RoomPrefix[] = "room.";
constexpr char GroupPrefix[] = "group.";
constexpr std::size_t MaxNameBytes = 128;
constexpr std::size_t MaxContentBytes = 4096;
constexpr int MaxPage = 100;

}  // namespace

ChatPeer::ChatPeer(Backend& backend) : backend(backend), server(backend.Get<GameServer>()) {
    backend.database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS chat_messages (
            position INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL, json TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS chat_messages_by_channel ON chat_messages (channel, position);
        CREATE TABLE IF NOT EXISTS chat_reports (
            position INTEGER PRIMARY KEY AUTOINCREMENT, reporter TEXT NOT NULL, reportee TEXT NOT NULL,
            message TEXT NOT NULL, content TEXT NOT NULL);
    )");
    // Until another peer sets this, a group's channel refuses everybody, where an empty function
    // would throw when called.
    isGroupMember = [](const std::string&, const std::string&) { return false; };
    server.AddOperation("chat.join", std::bind_front(&ChatPeer::Join, this));
    server.AddOperation("chat.leave", std::bind_front(&ChatPeer::Leave, this));
    server.AddOperation("chat.write", std::bind_front(&ChatPeer::Write, this));
    server.AddOperation("chat.history", std::bind_front(&ChatPeer::History, this));
    server.AddRpc("report", std::bind_front(&ChatPeer::Report, this));
    // Without this, `Post` would go on pushing to sockets that are gone, and `joined` would keep
    // growing.
    server.OnDisconnected([this](const std::string&, SocketId socket) { joined.erase(socket); });
}

std::string ChatPeer::GroupOf(const std::string& channelId) const {
    // `sizeof` counts the closing zero of the text, hence the 1 taken off: "room." is 5 long. A
    // prefix with nothing after it is no channel, and "group.abc" gives "abc".
    if (channelId.starts_with(RoomPrefix) && channelId.size() > sizeof(RoomPrefix) - 1) {
        return "";
    }
    if (channelId.starts_with(GroupPrefix) && channelId.size() > sizeof(GroupPrefix) - 1) {
        return channelId.substr(sizeof(GroupPrefix) - 1);
    }
    throw GameRefusal(GrpcCode::NotFound, "There is no such channel");
}

void ChatPeer::RequireReader(const GameCall& call, const std::string& channelId) const {
    const std::string group = GroupOf(channelId);
    if (!group.empty() && !isGroupMember(call.userId, group)) {
        throw GameRefusal(GrpcCode::PermissionDenied, "Only the group's members may use its channel");
    }
}

JsonValue ChatPeer::Join(const GameCall& call) {
    // Joined channels are kept by socket, so a call without one has nothing to file them under.
    if (call.socket == SocketId::None) {
        throw GameRefusal(GrpcCode::FailedPrecondition, "Chat is joined on the socket");
    }
    const std::string target = call.RequireText("target", MaxNameBytes);
    const JsonValue& kind = call.body.Get("kind");
    const int channelKind = kind.IsInteger() ? kind.AsInt() : 0;
    if (channelKind != static_cast<int>(ChannelKind::Room) && channelKind != static_cast<int>(ChannelKind::Group)) {
        throw GameRefusal(GrpcCode::InvalidArgument, "A channel is a room or a group");
    }
    // The prefix comes from the kind and not from the caller's text, so a room's name cannot reach
    // a group's channel: a room called "group.abc" becomes "room.group.abc".
    const std::string channelId =
        (channelKind == static_cast<int>(ChannelKind::Room) ? RoomPrefix : GroupPrefix) + target;
    RequireReader(call, channelId);
    joined[call.socket].insert(channelId);
    return ToJsonValue(ChatChannel{.id = channelId});
}

JsonValue ChatPeer::Leave(const GameCall& call) {
    // Leaving twice, or with nothing joined, is no error.
    if (const auto channels = joined.find(call.socket); channels != joined.end()) {
        channels->second.erase(call.RequireText("channelId", MaxNameBytes * 2));
    }
    return JsonValue::Object();
}

JsonValue ChatPeer::Write(const GameCall& call) {
    const std::string channelId = call.RequireText("channelId", MaxNameBytes * 2);
    const std::string content = call.RequireText("content", MaxContentBytes);
    const auto channels = joined.find(call.socket);
    if (channels == joined.end() || !channels->second.contains(channelId)) {
        throw GameRefusal(GrpcCode::FailedPrecondition, "Join the channel before writing to it");
    }
    // Asked again, as the caller may have left the group since joining.
    RequireReader(call, channelId);
    return JsonValue::Object({{"messageId", Post(channelId, call.userId, 0, content)}});
}

// The row is written before anybody hears of the message, so a pushed message is already in the
// history. The writer's own socket is pushed to as well. `GroupOf` throws on a bad channel before
// anything is stored. Membership is not checked here, which lets `PostNotice` speak of somebody
// already removed.
std::string ChatPeer::Post(const std::string& channelId, const std::string& senderId, int code,
                           const std::string& content) {
    const ChannelMessage message{.messageId = Guid::NewGuid().ToString(),
                                 .senderId = senderId,
                                 .channelId = channelId,
                                 .groupId = GroupOf(channelId),
                                 .code = code,
                                 .content = content,
                                 .createTime = backend.clock.UtcNow().ToIsoString()};
    backend.database.Run("INSERT INTO chat_messages (channel, json) VALUES (?, ?)", {channelId, ToJson(message)});
    const JsonValue body = ToJsonValue(message);
    for (const auto& [socket, channels] : joined) {
        if (channels.contains(channelId)) {
            server.Push(socket, "channelMessage", body);
        }
    }
    return message.messageId;
}

// The user whom the notice is about stands as its sender, and the code alone tells what happened,
// the content being an empty object. Players' messages carry code 0.
void ChatPeer::PostNotice(const std::string& groupId, const std::string& userId, int code) {
    Post(GroupPrefix + groupId, userId, code, "{}");
}

void ChatPeer::RemoveFromGroup(const std::string& groupId, const std::string& userId) {
    for (const SocketId socket : server.SocketsOf(userId)) {
        if (const auto channels = joined.find(socket); channels != joined.end()) {
            channels->second.erase(GroupPrefix + groupId);
        }
    }
}

JsonValue ChatPeer::History(const GameCall& call) const {
    const std::string channelId = call.RequireText("channelId", MaxNameBytes * 2);
    RequireReader(call, channelId);
    // Each order starts at its own end: with 250 messages and a limit of 100, forward gives the
    // 1st to the 100th, and otherwise the 250th down to the 151st are given.
    const bool forward = call.body.Get("forward").IsBool() && call.body.Get("forward").AsBool();
    Sqlite::Statement rows = backend.database.Prepare(
        forward ? "SELECT json FROM chat_messages WHERE channel = ? ORDER BY position LIMIT ?"
                : "SELECT json FROM chat_messages WHERE channel = ? ORDER BY position DESC LIMIT ?",
        {channelId, std::int64_t{call.Limit(MaxPage)}});
    JsonValue messages = JsonValue::Array();
    while (rows.Step()) {
        messages.Add(JsonValue::Parse(rows.Text(0), "chat message"));
    }
    return JsonValue::Object({{"messages", messages}});
}

// The reporter is whoever's token it is; the body's own claim is not read.
JsonValue ChatPeer::Report(const GameCall& call) {
    const std::string messageId = call.RequireText("msgId", MaxNameBytes);
    const std::string reportee = call.RequireText("reporteeId", MaxNameBytes);
    const JsonValue& content = call.body.Get("msgContent");
    // The quoted content may be missing, and is then stored as an empty text.
    if (!content.IsNull() && (!content.IsString() || content.AsString().size() > MaxContentBytes)) {
        throw GameRefusal(GrpcCode::InvalidArgument, "msgContent is too long");
    }
    backend.database.Run("INSERT INTO chat_reports (reporter, reportee, message, content) VALUES (?, ?, ?, ?)",
                         {call.userId, reportee, messageId, content.IsString() ? content.AsString() : ""});
    return JsonValue::Object({{"reported", true}});
}

int ChatPeer::ReportCount() const {
    Sqlite::Statement row = backend.database.Prepare("SELECT COUNT(*) FROM chat_reports");
    // `COUNT(*)` gives one row even for an empty table, so the result of the step needs no check.
    row.Step();
    return static_cast<int>(row.Integer(0));
}

}  // namespace brinehold::backend
