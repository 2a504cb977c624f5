/*
 * Drives one WebSocket connection with Asio and Beast on a single thread per link. The steps run
 * as a chain of completion handlers: resolve, connect, TLS if needed, upgrade, then a read loop
 * beside a write queue, and a failed step leads to `End`. Public calls come from another thread
 * and post their work to the link's thread; the tickets are shared between both under a lock. Each
 * queued message or probe ends in a ping, whose pong releases the oldest ticket.
 */
#include "platform/net/WebSocketLink.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>

namespace brinehold {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using Tls = asio::ssl::stream<Tcp::socket>;

constexpr std::size_t MaxMessageSize = 16 << 20;
constexpr char ReceiptPing[] = "receipt";
constexpr std::chrono::seconds ClosingLimit{1};
/// A ping goes out after half of this, so a dead connection is noticed although nobody is talking.
constexpr std::chrono::seconds SilenceLimit{30};

/// The host as a resolver wants it: an IPv6 address loses its brackets.
std::string BareHost(const Url& url) {
    // "[::1]" has 5 characters, so 3 are taken from index 1, giving "::1".
    return url.host.starts_with('[') ? url.host.substr(1, url.host.size() - 2) : url.host;
}

struct PlainTransport {
    PlainTransport(asio::io_context& io, const Url&) : stream(io) {}

    void Secure(Action<beast::error_code> done) { done({}); }

    websocket::stream<Tcp::socket, false> stream;
};

struct TlsTransport {
    TlsTransport(asio::io_context& io, const Url& url) : stream(io, context) {
        const std::string host = BareHost(url);
        context.set_default_verify_paths();
        stream.next_layer().set_verify_mode(asio::ssl::verify_peer);
        stream.next_layer().set_verify_callback(asio::ssl::host_name_verification(host));
        SSL_set_tlsext_host_name(stream.next_layer().native_handle(), host.c_str());
    }

    void Secure(Action<beast::error_code> done) { stream.next_layer().async_handshake(Tls::client, std::move(done)); }

    asio::ssl::context context{asio::ssl::context::tls_client};
    websocket::stream<Tls, false> stream;
};

template <class Transport>
class Link : public WebSocketLink {
public:
    Link(const Url& url, float timeoutSeconds, Listener listener)
        : url(url), listener(std::move(listener)), transport(io, url) {
        // This one limit covers everything up to `Opened`, which cancels it. Rounding up keeps a
        // tiny limit from becoming zero: 0.0005 seconds gives 1 ms. It is set before the thread
        // starts, so the timer is not touched from two threads at once.
        EndAfter(std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<float>(timeoutSeconds)));
        thread = std::thread([this] { Run(); });
    }

    ~Link() override {
        // Makes `Run` return after the handler in progress, so the join ends. It must not happen
        // on the link's own thread, which would then join itself.
        io.stop();
        thread.join();
    }

    void Send(std::string text, BackgroundWork::Ticket ticket) override {
        // The ticket is queued before the write is posted, so it is there when the pong arrives.
        UnlessEnded([&] { unanswered.push_back(std::move(ticket)); });
        asio::post(io, [this, text = std::move(text)]() mutable {
            outbox.push_back(std::move(text));
            WriteNext();
        });
    }

    void Probe(BackgroundWork::Ticket ticket) override {
        UnlessEnded([&] { unanswered.push_back(std::move(ticket)); });
        asio::post(io, [this] {
            outbox.emplace_back();
            WriteNext();
        });
    }

    void Close(BackgroundWork::Ticket ticket) override {
        UnlessEnded([&] { closeTicket = std::move(ticket); });
        asio::post(io, [this] {
            closing = true;
            WriteNext();
        });
    }

private:
    /// Guards the tickets. One that came after the end would never be given back, since nothing runs here any more.
    void UnlessEnded(const Action<>& useTickets) {
        const std::lock_guard guard(ticketLock);
        if (!ended) {
            useTickets();
        }
    }

    void OnReceipt() {
        if (!unanswered.empty()) {
            unanswered.pop_front();
        }
    }

    /// A completion handler that goes on to `next`, or ends the link when the step failed.
    auto Then(void (Link::*next)()) {
        // The extra arguments, such as a byte count, are dropped so that one handler fits each
        // kind of step.
        return [this, next](beast::error_code error, auto&&...) { error ? End(error) : (this->*next)(); };
    }

    void EndAfter(std::chrono::milliseconds limit) {
        // Setting a new time cancels a wait in progress; its handler then gets an error and does
        // nothing.
        deadline.expires_after(limit);
        deadline.async_wait([this](beast::error_code error) {
            if (!error) {
                End(asio::error::timed_out);
            }
        });
    }

    void Run() {
        resolver.async_resolve(BareHost(url), std::to_string(url.port),
                               [this](beast::error_code error, const Tcp::resolver::results_type& addresses) {
                                   error ? End(error) : Connect(addresses);
                               });
        io.run();
    }

    void Connect(const Tcp::resolver::results_type& addresses) {
        asio::async_connect(beast::get_lowest_layer(transport.stream), addresses, Then(&Link::Secure));
    }

    void Secure() {
        beast::error_code ignored;
        beast::get_lowest_layer(transport.stream).set_option(Tcp::no_delay(true), ignored);
        transport.Secure(Then(&Link::Upgrade));
    }

    void Upgrade() {
        transport.stream.async_handshake(answer, fmt::format("{}:{}", url.host, url.port), url.target,
                                         Then(&Link::Opened));
    }

    void Opened() {
        deadline.cancel();
        transport.stream.read_message_max(MaxMessageSize);
        transport.stream.set_option(
            websocket::stream_base::timeout{websocket::stream_base::none(), SilenceLimit, true});
        transport.stream.control_callback([this](websocket::frame_type kind, beast::string_view payload) {
            // Beast's own keep-alive pings are answered too, but without this payload, so they
            // release no ticket.
            if (kind == websocket::frame_type::pong && payload == ReceiptPing) {
                UnlessEnded([this] { OnReceipt(); });
            }
        });
        listener.opened();
        Read();
    }

    void Read() { transport.stream.async_read(inbox, Then(&Link::Received)); }

    void Received() {
        listener.received(beast::buffers_to_string(inbox.data()));
        // A read appends to the buffer, so the old message has to go first.
        inbox.clear();
        Read();
    }

    void WriteNext() {
        // One write, ping or close runs at a time. With "a" in progress, "b" is only queued;
        // `Written` removes "a" and starts "b". A close waits until the queue is empty, and
        // `writing` then stays true, so nothing follows it.
        if (writing || (outbox.empty() && !closing)) {
            return;
        }
        writing = true;
        if (outbox.empty()) {
            // Beast can leave a close and a read waiting for each other, where its own time-out wakes neither.
            EndAfter(ClosingLimit);
            transport.stream.async_close(websocket::close_code::normal,
                                         [this](beast::error_code error) { End(error); });
        } else if (!outbox.front()) {
            AskForReceipt();
        } else {
            // The buffer points into the queue, so the entry stays there until `Written`. Adding
            // to the back of a deque does not move it.
            transport.stream.async_write(asio::buffer(*outbox.front()), Then(&Link::AskForReceipt));
        }
    }

    void AskForReceipt() { transport.stream.async_ping(ReceiptPing, Then(&Link::Written)); }

    void Written() {
        writing = false;
        outbox.pop_front();
        WriteNext();
    }

    void End(beast::error_code error) {
        // No further handler runs after this one, so `ended` is called once.
        io.stop();
        if (error == websocket::error::upgrade_declined) {
            listener.ended(fmt::format("{} {}", answer.result_int(), std::string(answer.reason())), true);
        } else {
            // Once a close was asked for, whatever error ends the link counts as orderly, the
            // time-out of `ClosingLimit` included.
            listener.ended(closing || error == websocket::error::closed ? "" : error.message(), false);
        }
        const std::lock_guard guard(ticketLock);
        ended = true;
        unanswered.clear();
        closeTicket.reset();
    }

    Url url;
    Listener listener;
    websocket::response_type answer;
    beast::flat_buffer inbox;
    /// Messages to write, each followed by a ping; an empty entry is a ping alone.
    std::deque<std::optional<std::string>> outbox;
    // Guards `ended`, `unanswered` and `closeTicket`. The queue and the two write flags need no
    // lock, being used on the link's thread alone.
    std::mutex ticketLock;
    bool ended = false;
    std::deque<BackgroundWork::Ticket> unanswered;
    BackgroundWork::Ticket closeTicket;
    bool writing = false;
    bool closing = false;
    // Must come before the resolver, timer and transport, which are built from it and destroyed
    // before it.
    asio::io_context io{1};
    Tcp::resolver resolver{io};
    asio::steady_timer deadline{io};
    Transport transport;
    std::thread thread;
};

}  // namespace

std::unique_ptr<WebSocketLink> WebSocketLink::Open(const Url& url, float timeoutSeconds, Listener listener) {
    if (url.IsSecure()) {
        return std::make_unique<Link<TlsTransport>>(url, timeoutSeconds, std::move(listener));
    }
    return std::make_unique<Link<PlainTransport>>(url, timeoutSeconds, std::move(listener));
}

}  // namespace brinehold
