/*
 * Republishes socket events on the game's event buses, where the payload type picks the bus and a
 * constant picks the event id. NkConnection records each event and passes it through the queue
 * before one of these handlers runs. Connection, chat, match state and error events map to fixed
 * ids, while a notification gets its id from its code and, for status changes, its subject.
 */
#include "server/socket/NkPeConnection.h"

#include <optional>
#include <string_view>
#include <utility>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"

namespace brinehold {
namespace {

constexpr std::pair<std::string_view, std::string_view> EventsByStatusSubject[] = {
    {NkPeConnection::PLAYER_STATUS_SUBJECT_MUTED, Constants::EVENT_PLAYER_MUTED_NOTIFICATION},
    {NkPeConnection::PLAYER_STATUS_SUBJECT_UNMUTED, Constants::EVENT_PLAYER_UNMUTED_NOTIFICATION},
    {NkPeConnection::PLAYER_STATUS_SUBJECT_BANNED, Constants::EVENT_PLAYER_BANNED_NOTIFICATION},
    {NkPeConnection::PLAYER_STATUS_SUBJECT_UNBANNED, Constants::EVENT_PLAYER_UNBANNED_NOTIFICATION},
    {NkPeConnection::PLAYER_STATUS_SUBJECT_WARNED, Constants::EVENT_PLAYER_WARNED_NOTIFICATION},
};

// Codes 1 and 2 decide the event alone, whatever the subject. Code 3 needs an exact subject match:
// "banned" gives EVENT_PLAYER_BANNED_NOTIFICATION, while "Banned" gives nothing.
std::optional<std::string_view> EventIdOf(const ServerNotification& notification) {
    if (notification.code == NkPeConnection::INVASION_RESULT_CODE) {
        return Constants::EVENT_FLEET_INVASION_RESULT;
    }
    if (notification.code == NkPeConnection::KICKED_FROM_FLEET_CODE) {
        return Constants::EVENT_PLAYER_KICKED_FROM_FLEET;
    }
    if (notification.code != NkPeConnection::PLAYER_STATUS_CHANGED_CODE) {
        return std::nullopt;
    }
    for (const auto& [subject, eventId] : EventsByStatusSubject) {
        if (notification.subject == subject) {
            return eventId;
        }
    }
    return std::nullopt;
}

}  // namespace

void NkPeConnection::Connected() {
    EventDispatcherService<>::Dispatch(Constants::EVENT_ON_SOCKET_CONNECTED);
}

void NkPeConnection::ReceivedChannelMessage(const ChannelMessage& message) {
    EventDispatcherService<ChannelMessage>::Dispatch(Constants::EVENT_ON_CHANNEL_MESSAGE_RECEIVED, message);
}

void NkPeConnection::ReceivedMatchState(const MatchState& state) {
    EventDispatcherService<MatchState>::Dispatch(Constants::EVENT_ON_MATCH_STATE_RECEIVED, state);
}

void NkPeConnection::ReceivedNotification(const ServerNotification& notification) {
    // A notification without an event id is dropped here without a log line.
    if (const auto eventId = EventIdOf(notification)) {
        EventDispatcherService<std::string>::Dispatch(*eventId, notification.content);
    }
}

// Overriding this rather than ReceivedErrorCall keeps the inherited log line and the recording of
// the error.
void NkPeConnection::ReceivedError(std::exception_ptr exception) {
    EventDispatcherService<std::exception_ptr>::Dispatch(Constants::EVENT_ON_SOCKET_ERROR_RECEIVED, exception);
}

}  // namespace brinehold
