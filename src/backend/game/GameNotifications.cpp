/*
 * Delivers notifications to players, either stored and pushed or only pushed, and lists the stored
 * ones page by page. Both ways of sending stamp an id and a time first. The id doubles as the
 * cursor for listing, while the table's growing position gives the order.
 */
#include "backend/game/GameNotifications.h"

#include <functional>

#include "backend/Backend.h"
#include "backend/game/GameServer.h"
#include "platform/core/Guid.h"
#include "platform/json/Json.h"

namespace brinehold::backend {
namespace {

const PeerRegistration<GameNotifications> Registration;

constexpr int MaxPageSize = 100;

}  // namespace

GameNotifications::GameNotifications(Backend& backend) : backend(backend), server(backend.Get<GameServer>()) {
    backend.database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS game_notifications (
            position INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, user TEXT NOT NULL, json TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS game_notifications_by_user ON game_notifications (user, position);
    )");
    server.AddOperation("notifications.list", std::bind_front(&GameNotifications::List, this));
}

void GameNotifications::Send(const std::string& userId, ServerNotification notification) {
    // Stamping comes first so that the stored and the pushed copy share one id.
    Stamp(notification);
    backend.database.Run("INSERT INTO game_notifications (id, user, json) VALUES (?, ?, ?)",
                         {notification.id, userId, ToJson(notification)});
    server.PushToUser(userId, "notification", ToJsonValue(notification));
}

// Leaves no row, so `List` never returns such a notification and its id is unknown as a cursor.
void GameNotifications::SendLive(SocketId socket, ServerNotification notification) {
    Stamp(notification);
    server.Push(socket, "notification", ToJsonValue(notification));
}

void GameNotifications::Stamp(ServerNotification& notification) const {
    notification.id = Guid::NewGuid().ToString();
    notification.createTime = backend.clock.UtcNow().ToIsoString();
}

JsonValue GameNotifications::List(const GameCall& call) const {
    // The cursor is the id of the last one listed. One that is unknown, as from another server, starts at the top.
    ServerNotificationList list{.cacheableCursor = call.body.Get("cursor").ToString()};
    // If a user has rows at positions 4, 7 and 9, the id of the one at 7 yields only 9. An unknown
    // id makes the subquery null, hence 0, below every position. With no newer rows, the caller
    // gets its own cursor back.
    Sqlite::Statement rows = backend.database.Prepare(
        "SELECT json FROM game_notifications WHERE user = ?1 AND position > "
        "IFNULL((SELECT position FROM game_notifications WHERE user = ?1 AND id = ?2), 0) ORDER BY position LIMIT ?3",
        {call.userId, list.cacheableCursor, std::int64_t{call.Limit(MaxPageSize)}});
    while (rows.Step()) {
        list.notifications.push_back(FromJson<ServerNotification>(rows.Text(0)));
        list.cacheableCursor = list.notifications.back().id;
    }
    return ToJsonValue(list);
}

}  // namespace brinehold::backend
