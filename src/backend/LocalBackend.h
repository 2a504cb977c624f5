#pragma once

#include <future>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "backend/Backend.h"
#include "backend/Fault.h"
#include "backend/http/Server.h"
#include "platform/device/DataFolder.h"

namespace brinehold::backend {

/// The stand-in for every remote peer: a real server on the loopback interface, running on its own thread for as long
/// as this object lives. It needs no `Application`. Everything but `Url` is for tests.
class LocalBackend {
public:
    /// Throws when the port, the folder or the database cannot be had.
    explicit LocalBackend(const BackendOptions& options);
    ~LocalBackend();

    const std::string& Url() const { return backend.url; }

    /// Runs `work` with the `Backend` on its own thread, waits, and hands back the result or the exception.
    template <class Work>
    auto Run(Work work) {
        std::packaged_task<std::invoke_result_t<Work&, Backend&>()> task([&] { return work(backend); });
        auto result = task.get_future();
        RunAndWait([&] { task(); });
        return result.get();
    }

    /// Waits, for at most `seconds` of the system's clock, until the sockets have written out every message that they
    /// were given, on the backend's thread or before it. Says whether they have.
    bool WaitUntilSent(double seconds);

    /// While it is down, every connection and socket is dropped.
    void SetDown(bool down);
    /// Of the faults that fit a request, the one injected first strikes.
    void Inject(Fault fault);
    void ClearFaults();

    /// Keeps every request from now on.
    void RecordRequests();
    /// The kept requests whose path starts with `path`, oldest first.
    std::vector<Request> Requests(std::string_view path = "");

    Clock clock;

private:
    void RunAndWait(const Action<>& work);
    Fault Arrive(const Request& request);
    void Serve(const Request& request, const Server::Reply& reply);
    SocketListener Accept(const Request& request, Ref<Socket> socket);

    DataFolder claim;
    Server server;
    Backend backend;
    std::vector<Fault> faults;
    bool recording = false;
    std::vector<Request> requests;
};

}  // namespace brinehold::backend
