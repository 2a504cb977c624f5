/*
 * Runs a `Backend` behind a `Server` and lets other threads work on it. Requests come in through
 * two callbacks, `Serve` for plain ones and `Accept` for sockets, and both pass through `Arrive`
 * first, so recording and faults cover either kind. Tests change the faults, the recording and the
 * down state through `RunAndWait`, which posts the work to the server's thread, so these fields
 * need no lock.
 */
#include "backend/LocalBackend.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace brinehold::backend {

LocalBackend::LocalBackend(const BackendOptions& options)
    : claim(options.dataFolder), server(options.port), backend(options, server, clock) {
    // Started in the body, once the members are built, because the callbacks use `faults`,
    // `requests` and `backend`.
    server.Start({[this](const Request& request, const Server::Reply& reply) { Serve(request, reply); },
                  [this](const Request& request, Ref<Socket> socket) { return Accept(request, std::move(socket)); }});
}

LocalBackend::~LocalBackend() {
    // Members are destroyed in reverse order, `faults` and `backend` before `server`, so the
    // callbacks must have ended by then.
    server.Stop();
}

bool LocalBackend::WaitUntilSent(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (Run([this](Backend&) { return server.IsSending(); })) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // The writes finish on the backend's thread, which needs the time to run them.
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

void LocalBackend::SetDown(bool down) {
    RunAndWait([&] { server.SetDown(down); });
}

void LocalBackend::Inject(Fault fault) {
    RunAndWait([&] { faults.push_back(std::move(fault)); });
}

void LocalBackend::ClearFaults() {
    RunAndWait([&] { faults.clear(); });
}

void LocalBackend::RecordRequests() {
    RunAndWait([&] { recording = true; });
}

std::vector<Request> LocalBackend::Requests(std::string_view path) {
    std::vector<Request> found;
    RunAndWait([&] {
        std::ranges::copy_if(requests, std::back_inserter(found),
                             [&](const Request& request) { return request.path.starts_with(path); });
    });
    return found;
}

void LocalBackend::RunAndWait(const Action<>& work) {
    // A `packaged_task` cannot be copied, so a shared pointer holds it and the posted closure
    // stays copyable. Waiting on the future keeps the caller's locals alive while `work` uses them
    // by reference, and rethrows what it threw.
    const auto task = std::make_shared<std::packaged_task<void()>>(work);
    std::future<void> done = task->get_future();
    server.Post([task] { (*task)(); });
    done.get();
}

/// Notes the request and gives the fault that strikes it, which is harmless when none does.
Fault LocalBackend::Arrive(const Request& request) {
    if (recording) {
        requests.push_back(request);
    }
    for (Fault& fault : faults) {
        // A used-up fault stays in the list but is passed over: with two faults for one path, the
        // first having `times` 2, the third request meets the second fault.
        if (fault.times > 0 && request.path.starts_with(fault.path)) {
            --fault.times;
            return fault;
        }
    }
    return {};
}

void LocalBackend::Serve(const Request& request, const Server::Reply& reply) {
    const Fault fault = Arrive(request);
    std::optional<Response> response = fault.answer ? *fault.answer : backend.Answer(request);
    Invoke(fault.tamper, *response);
    // A lost answer is dropped after the backend has done the work, so what the request changed
    // stays changed.
    if (fault.loseAnswer) {
        response.reset();
    }
    if (fault.delay.count() > 0) {
        server.After(fault.delay, [reply, response] { reply(response); });
    } else {
        reply(std::move(response));
    }
}

SocketListener LocalBackend::Accept(const Request& request, Ref<Socket> socket) {
    // A socket heeds just the fault's `answer`, yet a fault without one still uses up a strike
    // here.
    if (const Fault fault = Arrive(request); fault.answer) {
        throw Refusal(*fault.answer);
    }
    return backend.Accept(request, std::move(socket));
}

}  // namespace brinehold::backend
