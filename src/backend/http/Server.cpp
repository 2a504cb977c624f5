/*
 * Accepts loopback connections and moves each through a chain of asynchronous reads and writes on
 * a single `io_context` thread. `Core` hands an accepted socket to an `HttpSession`, which reads a
 * request, passes it to the handlers and writes the reply before it reads again. An upgrade
 * request moves the TCP socket on to a `SocketSession`. A session lives as long as a pending
 * operation or a peer holds it, since `Site` keeps just weak pointers. The shared state has no
 * locks: `Start` fills it before the thread runs, and `Stop` touches it after the join.
 */
#include "backend/http/Server.h"

#include <algorithm>
#include <deque>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace brinehold::backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using WireRequest = http::request<http::string_body>;

constexpr std::chrono::seconds IdleLimit{60};
constexpr std::chrono::seconds ClosingLimit{1};
// Keeps a lasting accept error, such as too many open files, from turning the retry into a busy
// loop.
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

class Connection {
public:
    virtual ~Connection() = default;
    // Closes the TCP connection without a farewell. Pending operations then end with an error, and
    // the session loses the references that their handlers held.
    virtual void Drop() = 0;
    /// Whether messages that it was given have not all been written out yet.
    virtual bool IsSending() const { return false; }
};

/// What every connection shares.
struct Site {
    void Track(const std::shared_ptr<Connection>& connection) {
        // Sweeping on each addition keeps the list near the number of live connections instead of
        // growing with every one ever accepted.
        std::erase_if(connections, [](const std::weak_ptr<Connection>& known) { return known.expired(); });
        connections.push_back(connection);
    }

    Server::Handlers handlers;
    std::vector<std::weak_ptr<Connection>> connections;
};

// Splits the target at its first question mark: "/a?b=1" gives the path "/a" and the query "b=1".
// Without a mark, `npos` makes the path the whole target.
Request ToRequest(const WireRequest& wire, const Tcp::socket& socket) {
    const std::string target(wire.target());
    const std::size_t mark = target.find('?');
    // The peer may be gone already. With an error code the lookup yields a default address instead
    // of throwing.
    beast::error_code ignored;
    Request request{.method = std::string(wire.method_string()),
                    .path = target.substr(0, mark),
                    .query = mark == std::string::npos ? "" : target.substr(mark + 1),
                    .body = wire.body(),
                    .remoteAddress = socket.remote_endpoint(ignored).address().to_string()};
    for (const auto& field : wire) {
        request.headers.emplace_back(field.name_string(), field.value());
    }
    return request;
}

// One read and one write may be pending at a time, as Beast requires. `reading` and `canWrite`
// guard them, and `closing` stops new messages while the outbox drains.
class SocketSession : public Socket, public Connection, public std::enable_shared_from_this<SocketSession> {
public:
    explicit SocketSession(const asio::any_io_executor& executor) : stream(executor), closingDeadline(executor) {}

    // Uses the upgrade request that the `HttpSession` has already parsed, so the handshake reads
    // nothing more from the wire. Messages sent before it completes wait in the outbox.
    void Start(Tcp::socket socket, const WireRequest& upgrade, SocketListener accepted) {
        listener = std::move(accepted);
        stream.next_layer() = std::move(socket);
        stream.read_message_max(Server::MaxMessageSize);
        stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        stream.async_accept(upgrade, [self = shared_from_this()](beast::error_code error) { self->OnAccepted(error); });
    }

    void Send(std::string text) override {
        if (!closing) {
            outbox.push_back(std::move(text));
            WriteNext();
        }
    }

    // With two messages queued, both are written first and the close frame follows. A second call
    // changes nothing, because `canWrite` stays off once the close has begun.
    void Close() override {
        closing = true;
        WriteNext();
    }

    void Drop() override { beast::close_socket(stream.next_layer()); }

    /// A message leaves the outbox once it has been written; a dropped socket writes nothing more.
    bool IsSending() const override { return !outbox.empty() && stream.next_layer().is_open(); }

    /// A peer's listener usually holds its socket, and the two must not keep each other alive.
    SocketListener TakeListener() {
        // With both flags set this way `Send` and `WriteNext` do nothing, and a second caller gets
        // an empty listener. That is why `closed` runs once however often `Finish` is reached.
        closing = true;
        canWrite = false;
        return std::exchange(listener, {});
    }

private:
    /// May be called more than once.
    void Finish() {
        Drop();
        // Cancelling a pending wait runs its handler too, which calls `Finish` again and finds the
        // listener gone.
        closingDeadline.cancel();
        Invoke(TakeListener().closed);
    }

    void SendClose() {
        // The close and the deadline share this handler, so whichever completes first ends the
        // session.
        const auto finish = [self = shared_from_this()](beast::error_code) { self->Finish(); };
        stream.async_close(websocket::close_code::normal, finish);
        // Beast can leave a close and a read waiting for each other, where its own time-out wakes neither.
        closingDeadline.expires_after(ClosingLimit);
        closingDeadline.async_wait(finish);
    }

    void OnAccepted(beast::error_code error) {
        if (error) {
            Finish();
            return;
        }
        canWrite = true;
        WriteNext();
        ReadWhenDrained();
    }

    /// Reading also answers pings, so a client that gets its pong has had the replies to everything before the ping.
    void ReadWhenDrained() {
        // A client that sends without reading its replies is held back here. `OnWritten` tries
        // again after each write, until the outbox is empty.
        if (reading || closing || !outbox.empty()) {
            return;
        }
        reading = true;
        stream.async_read(inbox,
                          [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    void OnRead(beast::error_code error) {
        // A close by the peer arrives as an error as well, so this is also the ordinary end of a
        // session.
        if (error) {
            Finish();
            return;
        }
        const std::string message = beast::buffers_to_string(inbox.data());
        inbox.clear();
        Invoke(listener.received, message);
        // Replies that the listener has just sent are in the outbox by now, so the next read waits
        // for them.
        reading = false;
        ReadWhenDrained();
    }

    void WriteNext() {
        if (!canWrite || (outbox.empty() && !closing)) {
            return;
        }
        // `OnWritten` turns this on again after a message. After a close nothing does, so no
        // message can follow the close frame.
        canWrite = false;
        if (outbox.empty()) {
            SendClose();
            return;
        }
        // The buffer points into the front string, which must stay put until `OnWritten` pops it.
        // Adding to the back of a deque does not move its other elements.
        stream.async_write(
            asio::buffer(outbox.front()),
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnWritten(error); });
    }

    void OnWritten(beast::error_code error) {
        if (error || !stream.is_open()) {
            Finish();
            return;
        }
        outbox.pop_front();
        canWrite = true;
        WriteNext();
        ReadWhenDrained();
    }

    websocket::stream<Tcp::socket, false> stream;
    asio::steady_timer closingDeadline;
    beast::flat_buffer inbox;
    std::deque<std::string> outbox;
    SocketListener listener;
    bool reading = false;
    bool canWrite = false;
    bool closing = false;
};

// Handles one request at a time. The handler of the pending operation, or the reply that the
// request handler holds, keeps the session alive; when the last one goes, the connection closes.
class HttpSession : public Connection, public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Tcp::socket socket, Site& site) : stream(std::move(socket)), site(site) {}

    void Read() {
        // A Beast parser reads a single message, so each request needs a new one. Bytes of a
        // following request stay in `buffer`.
        parser.emplace();
        parser->body_limit(Server::MaxMessageSize);
        stream.expires_after(IdleLimit);
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    void Drop() override { stream.close(); }

private:
    void OnRead(beast::error_code error) {
        // Set before the size check: the rest of a request that is too large is left unread, so
        // its connection must not be used again after the reply.
        keepAlive = !error && parser->keep_alive();
        if (error == http::error::body_limit || error == http::error::header_limit) {
            Write(Response::Text("The request is too large", Status::PayloadTooLarge));
            return;
        }
        if (error) {
            return;
        }
        if (websocket::is_upgrade(parser->get())) {
            Upgrade();
            return;
        }
        // The reply owns a reference to the session, so a handler may answer long after this call
        // has returned.
        site.handlers.request(ToRequest(parser->get(), stream.socket()),
                              [self = shared_from_this()](std::optional<Response> response) {
                                  response ? self->Write(std::move(*response)) : self->Drop();
                              });
    }

    void Upgrade() {
        // Made without a connection, because the handler needs a `Socket` to give to its listener
        // before the upgrade is decided.
        const auto session = std::make_shared<SocketSession>(stream.get_executor());
        try {
            SocketListener listener =
                site.handlers.socket(ToRequest(parser->get(), stream.socket()), Ref<Socket>(session));
            site.Track(session);
            // The TCP socket leaves the HTTP stream only here, after the handler has accepted.
            // Until then a `Refusal` can still be answered as plain HTTP.
            session->Start(stream.release_socket(), parser->get(), std::move(listener));
        } catch (const Refusal& refusal) {
            Write(refusal.response);
        }
    }

    void Write(Response response) {
        outgoing = {};
        outgoing.result(response.status);
        outgoing.keep_alive(keepAlive);
        for (const auto& [name, value] : response.headers) {
            outgoing.insert(name, value);
        }
        outgoing.body() = std::move(response.body);
        // Derives the content length from the body, so it has to come after the body is set.
        outgoing.prepare_payload();
        stream.expires_after(IdleLimit);
        http::async_write(stream, outgoing, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error && self->keepAlive) {
                self->Read();
            }
        });
    }

    beast::tcp_stream stream;
    Site& site;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    http::response<http::string_body> outgoing;
    bool keepAlive = false;
};

}  // namespace

class Server::Core {
public:
    explicit Core(int port) {
        try {
            // Port 0 lets the system choose, so the real number is read back from the acceptor.
            acceptor = Tcp::acceptor(io, {asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)});
            boundPort = acceptor.local_endpoint().port();
        } catch (const boost::system::system_error& error) {
            throw IoError(Format("The backend cannot listen on port {0}: {1}", port, error.code().message()));
        }
    }

    int Port() const { return boundPort; }

    void Start(Handlers handlers) {
        site.handlers = std::move(handlers);
        // The pending accept gives `io` work before the thread runs it. Without any, `run` would
        // return at once and `Serve` would end.
        Accept();
        thread = std::thread([this] { Serve(); });
    }

    // Must not be called on the server's own thread, which cannot join itself. A repeated call, as
    // from the destructor, finds nothing left to join.
    void Stop() {
        io.stop();
        if (thread.joinable()) {
            thread.join();
        }
        for (const std::weak_ptr<Connection>& connection : site.connections) {
            if (const auto socket = std::dynamic_pointer_cast<SocketSession>(connection.lock())) {
                // Breaks the cycle between a socket and a listener that holds it, without calling
                // `closed`.
                socket->TakeListener();
            }
        }
    }

    void Post(Action<> work) { asio::post(io, std::move(work)); }

    void After(std::chrono::milliseconds delay, Action<> work) {
        const auto timer = std::make_shared<asio::steady_timer>(io, delay);
        // The handler holds the timer, which would otherwise be destroyed, and its wait cancelled,
        // as soon as this method returned.
        timer->async_wait([timer, work = std::move(work)](beast::error_code) { work(); });
    }

    void SetDown(bool isDown) {
        down = isDown;
        if (!down) {
            return;
        }
        for (const std::weak_ptr<Connection>& known : site.connections) {
            if (const std::shared_ptr<Connection> connection = known.lock()) {
                connection->Drop();
            }
        }
    }

    bool IsSending() const {
        return std::any_of(site.connections.begin(), site.connections.end(),
                           [](const std::weak_ptr<Connection>& known) {
                               const std::shared_ptr<Connection> connection = known.lock();
                               return connection && connection->IsSending();
                           });
    }

private:
    void Serve() {
        // An exception from a handler leaves `run`, and the loop enters it again, so one failing
        // request does not end the server.
        while (!io.stopped()) {
            try {
                io.run();
            } catch (const std::exception& error) {
                Log::Error(Format("[Backend] {0}: {1}", ErrorTypeName(error), error.what()));
            }
        }
    }

    void Accept() {
        acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (error) {
                After(AcceptRetryDelay, [this] { Accept(); });
                return;
            }
            // Accepts the next connection before this one is opened, so an exception from `Open`
            // cannot stop the chain. While down, the socket is simply destroyed, which closes it.
            Accept();
            if (!down) {
                Open(std::move(socket));
            }
        });
    }

    void Open(Tcp::socket socket) {
        beast::error_code ignored;
        socket.set_option(Tcp::no_delay(true), ignored);
        const auto session = std::make_shared<HttpSession>(std::move(socket), site);
        site.Track(session);
        session->Read();
    }

    // Declared before `io` and so destroyed after it: pending handlers keep sessions alive that
    // refer to this.
    Site site;
    asio::io_context io{1};
    Tcp::acceptor acceptor{io};
    int boundPort = 0;
    bool down = false;
    std::thread thread;
};

Server::Server(int port) : core(std::make_unique<Core>(port)) {}

Server::~Server() {
    Stop();
}

int Server::Port() const {
    return core->Port();
}

void Server::Start(Handlers handlers) {
    core->Start(std::move(handlers));
}

void Server::Stop() {
    core->Stop();
}

void Server::Post(Action<> work) {
    core->Post(std::move(work));
}

void Server::After(std::chrono::milliseconds delay, Action<> work) {
    core->After(delay, std::move(work));
}

void Server::SetDown(bool down) {
    core->SetDown(down);
}

bool Server::IsSending() const {
    return core->IsSending();
}

}  // namespace brinehold::backend
