/*
 * Waits for the start-game event, then hooks the error event of the session's socket and announces
 * the socket to listeners. A missing session or a socket error ends in TriggerDisconnect, which
 * swaps the loading panel for the disconnect panel and reports the failure. The error hook lives
 * as long as socketSubscription, so renewing that drops the hook.
 */
#include "server/socket/SocketService.h"

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "platform/net/game_server/GameServerSocket.h"
#include "server/queues/NkNakamaQueue.h"
#include "server/socket/NkConnection.h"
#include "server/storage/NkStorageInstance.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/loading_cloud.h"

namespace brinehold {

void SocketService::Initialize() {
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_START_GAME_COMPLETED);
}

void SocketService::TearDown() {
    EventDispatcherService<>::Unsubscribe(this);
    socketSubscription.Renew();
}

void SocketService::Receive(const std::string& /*eventId*/) {
    const Ref<GameServerSocket> socket = GetSocket(true);
    // Null also comes from a connection that has no socket, in which case GetSocket has opened no
    // panel.
    if (!socket) {
        return;
    }
    // Hooked before the dispatch, so that an error which a listener provokes on the socket already
    // has a handler.
    socket->receivedError.Add(socketSubscription, [this](std::exception_ptr exception) { OnSocketError(exception); });
    EventDispatcherService<Ref<GameServerSocket>>::Dispatch(Constants::EVENT_ON_SOCKET_CONNECTION_READY, socket);
}

Ref<GameServerSocket> SocketService::GetSocket(bool triggerDisconnectIfNull) {
    const Handle<NkStorageSession> session = NkStorageInstance::CurrentSession();
    if (session && session->ConnectionInstance) {
        return session->ConnectionInstance->Socket;
    }
    if (triggerDisconnectIfNull) {
        TriggerDisconnect("[PvP] Session Null.", "Nakama session became null.");
    }
    return {};
}

void SocketService::OnSocketError(const std::exception_ptr& exception) {
    // Dropping the hook first keeps later errors from queueing the panel again.
    socketSubscription.Renew();
    NkNakamaQueue::Instance()->Enqueue(Owner(this).Bind([this, exception] {
        TriggerDisconnect("[PvP] Socket Error.", "Exception Message: " + NkStorageSession::SafeMsg(exception));
    }));
}

void SocketService::TriggerDisconnect(const std::string& name, const std::string& message) {
    guiService->ClosePanelView(Constants::PANEL_ID_LOADING_CLOUD);
    guiService->OpenDisconnectPanelView();
    ErrorReporting::RecordException(name, message);
}

}  // namespace brinehold
