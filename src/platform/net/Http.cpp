#include "platform/net/Http.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "platform/async/BackgroundWork.h"
#include "platform/async/MainThread.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/Network.h"

namespace brinehold::Http {
namespace {

using RequestId = std::int64_t;

/// Moves every transfer along on one thread of its own.
class TransferThread {
public:
    struct Job {
        std::unique_ptr<HttpTransfer> transfer;
        BackgroundWork::Ticket ticket;
    };

    explicit TransferThread(Action<RequestId, HttpResponse> finished)
        : finished(std::move(finished)), thread([this] { Run(); }) {}

    ~TransferThread() {
        stopping = true;
        curl_multi_wakeup(multi.get());
        thread.join();
    }

    void Start(RequestId id, Job job) { Order(id, std::move(job)); }
    void Abort(RequestId id) { Order(id, {}); }

private:
    static constexpr int LongestSleepMilliseconds = 10000;

    void Order(RequestId id, Job job) {
        const std::lock_guard lock(ordering);
        orders.emplace_back(id, std::move(job));
        curl_multi_wakeup(multi.get());
    }

    void Run() {
        while (!stopping) {
            FollowOrders();
            int stillRunning = 0;
            curl_multi_perform(multi.get(), &stillRunning);
            CollectFinished();
            curl_multi_poll(multi.get(), nullptr, 0, LongestSleepMilliseconds, nullptr);
        }
        while (!running.empty()) {
            Remove(running.begin()->first);
        }
    }

    void FollowOrders() {
        const std::lock_guard lock(ordering);
        for (auto& [id, job] : std::exchange(orders, {})) {
            if (job.transfer) {
                curl_multi_add_handle(multi.get(), job.transfer->Easy());
                running.emplace(id, std::move(job));
            } else {
                Remove(id);
            }
        }
    }

    void CollectFinished() {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
            for (const auto& [id, job] : running) {
                if (job.transfer->Easy() == message->easy_handle) {
                    finished(id, job.transfer->Finish(message->data.result));
                    Remove(id);
                    break;
                }
            }
        }
    }

    void Remove(RequestId id) {
        if (const auto entry = running.extract(id)) {
            curl_multi_remove_handle(multi.get(), entry.mapped().transfer->Easy());
        }
    }

    Action<RequestId, HttpResponse> finished;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
    std::mutex ordering;
    std::vector<std::pair<RequestId, Job>> orders;
    std::map<RequestId, Job> running;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

/// The main thread's side of every request. Answers that arrive within one frame are handed out in the order of
/// their requests, so that a run does not depend on which of them won the race.
class HttpClient : public LifetimeOwner {
public:
    Task<HttpResponse> Send(HttpRequest request, const CancellationToken& token) {
        NoteFrame();
        const RequestId id = ++lastId;
        const Task<HttpResponse> task = waiting[id].GetTask();
        if (!token.IsCancellationRequested()) {
            Start(id, std::move(request));
        }
        token.Register(this, [this, id] { Cancel(id); });
        return task;
    }

private:
    void Start(RequestId id, HttpRequest request) {
        if (Network::IsSimulatedOffline()) {
            Arrive(id, {.error = "The network cannot be reached"});
            return;
        }
        try {
            transfers.Start(id, {std::make_unique<HttpTransfer>(std::move(request)), Slot<BackgroundWork>().Begin()});
        } catch (const Error& error) {
            Arrive(id, {.error = error.what()});
        }
    }

    void Cancel(RequestId id) {
        if (const auto entry = waiting.extract(id)) {
            transfers.Abort(id);
            entry.mapped().SetCanceled();
        }
    }

    /// Called on either thread.
    void Arrive(RequestId id, HttpResponse response) {
        const std::lock_guard lock(arriving);
        if (arrived.empty()) {
            mainThread.Post(this, [this] { HandOut(); });
        }
        arrived.emplace(id, std::move(response));
    }

    /// Keeps the last request of the frames before this one, which are the only ones whose answers may be handed out.
    void NoteFrame() {
        if (const int frame = Time::FrameCount(); frame != sendingFrame) {
            sendingFrame = frame;
            lastIdOfEarlierFrames = lastId;
        }
    }

    /// An answer to a request of this very frame waits for the next one even when it is already here: whether it
    /// came back before the frame ended is a race with the transfer thread, and a run would depend on who won.
    std::map<RequestId, HttpResponse> TakeDue() {
        NoteFrame();
        const std::lock_guard lock(arriving);
        std::map<RequestId, HttpResponse> due;
        while (!arrived.empty() && arrived.begin()->first <= lastIdOfEarlierFrames) {
            due.insert(arrived.extract(arrived.begin()));
        }
        if (!arrived.empty()) {
            mainThread.Post(this, [this] { HandOut(); });
        }
        return due;
    }

    void HandOut() {
        for (auto& [id, response] : TakeDue()) {
            if (const auto entry = waiting.extract(id)) {
                entry.mapped().SetResult(std::move(response));
            }
        }
    }

    CurlLibrary library;
    MainThread mainThread;
    RequestId lastId = 0;
    RequestId lastIdOfEarlierFrames = 0;
    int sendingFrame = -1;
    std::map<RequestId, TaskCompletionSource<HttpResponse>> waiting;
    std::mutex arriving;
    std::map<RequestId, HttpResponse> arrived;
    TransferThread transfers{[this](RequestId id, HttpResponse response) { Arrive(id, std::move(response)); }};
};

}  // namespace

Task<HttpResponse> Send(HttpRequest request, CancellationToken token) {
    return Slot<HttpClient>().Send(std::move(request), token);
}

}  // namespace brinehold::Http
