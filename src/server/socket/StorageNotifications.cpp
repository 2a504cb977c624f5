/*
 * Sorts storage notifications by subject and queues their effects on the session's NotifyQueue.
 * JSON is parsed before queueing, so unreadable content throws to the caller, while flags and
 * preferences change and callbacks run only when the queue does. Queued actions carry their own
 * session handle.
 */
#include "server/socket/StorageNotifications.h"

#include <string>

#include "platform/device/Preferences.h"
#include "platform/json/Json.h"
#include "platform/net/game_server/GameServerRecords.h"
#include "server/queues/NkAsyncMessageQueue.h"
#include "server/session/NkStorageSession.h"
#include "server/storage/NkRequests.h"

namespace brinehold {
namespace {

using enum NkStorageSession::LogLevel;
using Session = Handle<NkStorageSession>;

// The content is JSON that wraps more JSON as a string: {"content":"{\"error\":0}"} yields
// {"error":0}, which the caller must parse again.
std::string Unwrap(const ServerNotification& notification) {
    return FromJson<NkStorageMessageEnvelope>(notification.content, notification.subject).Message;
}

void QueueOwnerSwitch(const Session& session, const ServerNotification& notification) {
    const auto message = FromJson<NkStorageMessage>(Unwrap(notification), notification.subject);
    // A claim by this installation itself is no news, so it stops here. RequestHeader must be set
    // by now.
    if (message.MistraelUserId == session->RequestHeader->MistraelUserId) {
        return;
    }
    session->NotifyQueue->Enqueue([session, subject = notification.subject, message] {
        // The time passed on is when the queue runs this, not when the notification arrived.
        Invoke(session->ActiveDeviceNotification, subject, message, Time::UtcNow());
    });
}

void QueueConnectionStatus(const Session& session, const ServerNotification& notification) {
    const std::string content = Unwrap(notification);
    const auto status = FromJson<NkStorageConnectionStatus>(content, notification.subject);
    session->NotifyQueue->Enqueue([session, content, status] {
        session->DLog("Status message recevied on connect " + content, Debug);
        // The callback gets a queue entry of its own, apart from the log line.
        session->NotifyQueue->Enqueue([session, status] { Invoke(session->ConnectStatusNotification, status); });
    });
}

void StartIssueLogForDevice(NkStorageSession& session) {
    Preferences::SetInt(NkStorageSession::PrefIssueFlag, 1);
    session.UseIssueLog = true;
    session.DLog("Turning on persistent syslog issue logging for device", Debug);
}

// The stored preference stays as it is, unlike in StartIssueLogForDevice.
void StartIssueLogForSession(NkStorageSession& session) {
    session.UseIssueLog = true;
    session.DLog("Turning on syslog issue logging for duration of session", Debug);
}

void EndIssueLog(NkStorageSession& session) {
    // Logged while UseIssueLog is still as it was, since the next step clears it.
    session.DLog("Turning off syslog issue logging for device", Debug);
    session.UseIssueLog = false;
    Preferences::SetInt(NkStorageSession::PrefIssueFlag, 0);
}

}  // namespace

void RouteStorageNotification(const Session& session, const ServerNotification& notification) {
    const std::string& subject = notification.subject;
    if (!NkStorageMessage::IsStorageMessage(subject)) {
        return;
    }
    // Without a callback the content is not even parsed.
    if (subject == NkStorageMessage::MessageOwnerSwitch && session->ActiveDeviceNotification) {
        QueueOwnerSwitch(session, notification);
    } else if (subject == NkStorageMessage::MessagePersistSyslog) {
        session->NotifyQueue->Enqueue([session] { StartIssueLogForDevice(*session); });
    } else if (subject == NkStorageMessage::MessageSessionSyslog) {
        // The subject text "PersistentSyslogOn" lands here and leads to logging for this session
        // only.
        session->NotifyQueue->Enqueue([session] { StartIssueLogForSession(*session); });
    } else if (subject == NkStorageMessage::MessageEndSyslog) {
        session->NotifyQueue->Enqueue([session] { EndIssueLog(*session); });
    } else if (subject == NkStorageMessage::MessageConnectionStatus && session->ConnectStatusNotification) {
        QueueConnectionStatus(session, notification);
    }
}

}  // namespace brinehold
