/*
 * Runs a socket's life as a state machine on the main thread, while a `WebSocketLink` does the
 * work on its own thread. `Connect` wraps the link's calls in posts to the main thread, where
 * `OnOpened` and `OnEnded` change the state and settle the task or raise `closed`. Background
 * tickets cover connecting, sending, closing and probing, but not an idle open socket.
 */
#include "platform/net/WebSocket.h"

#include <utility>

#include "platform/async/BackgroundWork.h"
#include "platform/async/MainThread.h"
#include "platform/core/Application.h"
#include "platform/net/Network.h"
#include "platform/net/WebSocketLink.h"

namespace brinehold {

WebSocket::WebSocket() = default;

WebSocket::~WebSocket() {
    EndLifetime();
    link.reset();
}

Task<> WebSocket::Connect(const std::string& url, float timeoutSeconds) {
    if (state != State::Closed) {
        throw InvalidOperationError("The socket is already in use");
    }
    const Url address = Url::Parse(url);
    state = State::Connecting;
    connecting = {};

    const auto post = [mainThread = MainThread(), owner = Owner(linkLifetime)](Action<> work) {
        mainThread.Post(owner, std::move(work));
    };
    if (Network::IsSimulatedOffline()) {
        // Posted because `OnEnded` replaces `connecting`, whose task is still to be returned
        // below.
        post([this] { OnEnded("The network cannot be reached", false); });
        return connecting.GetTask();
    }

    // The ticket ends when the socket opens, since an open socket may idle for ever.
    const auto ticket = std::make_shared<BackgroundWork::Ticket>(Slot<BackgroundWork>().Begin());
    WebSocketLink::Listener listener;
    listener.opened = [this, post, ticket] {
        post([this] { OnOpened(); });
        // Given back after the post, so the ticket lasts until the main thread has the work.
        ticket->reset();
    };
    listener.received = [this, post](std::string text) {
        post([this, text = std::move(text)] { received.Raise(text); });
    };
    listener.ended = [this, post, ticket](std::string failure, bool refused) {
        post([this, failure = std::move(failure), refused] { OnEnded(failure, refused); });
        ticket->reset();
    };
    link = WebSocketLink::Open(address, timeoutSeconds, std::move(listener));
    return connecting.GetTask();
}

void WebSocket::Send(std::string text) {
    if (state != State::Connected) {
        throw SocketError("The socket is not connected");
    }
    link->Send(std::move(text), Slot<BackgroundWork>().Begin());
}

void WebSocket::Close() {
    if (state == State::Connecting) {
        // The state is still `Connecting`, so this fails the task instead of raising `closed`, and
        // drops the link at once.
        OnEnded("The socket was closed before it had connected", false);
    } else if (state == State::Connected) {
        state = State::Closing;
        link->Close(Slot<BackgroundWork>().Begin());
    }
}

void WebSocket::OnOpened() {
    state = State::Connected;
    // A push can come at any moment, so only a probe finds out whether one is on its way.
    Slot<BackgroundWork>().probing.Add(linkLifetime, [this] {
        if (state == State::Connected) {
            link->Probe(Slot<BackgroundWork>().Begin());
        }
    });
    std::exchange(connecting, {}).SetResult();
}

void WebSocket::OnEnded(const std::string& failure, bool refused) {
    // State and link are settled before anyone is told, so a handler can call `Connect` again. A
    // socket in `Closing` counts as open here.
    const bool wasOpen = std::exchange(state, State::Closed) != State::Connecting;
    // Joins the link's thread, so nothing more can be posted for it when the lifetime is renewed.
    link.reset();
    linkLifetime.Renew();
    if (wasOpen) {
        closed.Raise(failure);
    } else if (refused) {
        std::exchange(connecting, {}).SetException(SocketRefusedError(failure));
    } else {
        std::exchange(connecting, {}).SetException(SocketError(failure));
    }
}

}  // namespace brinehold
