/*
 * Moves records from the caller to the file and the back end with two threads. Send queues tasks,
 * and the worker applies them to the list and the file. A Send task raises processSendEventTask,
 * which halts the worker until SendFirstInQueue takes the request in a later frame and uploads the
 * head. OnSuccess or OnFailure then ends the upload and releases the tasks held back meanwhile.
 * One mutex guards all this state, and is let go during disk writes and uploads.
 */
#include "analytics/client/buffer/BufferAsyncThreadOptimized.h"

#include <chrono>
#include <thread>
#include <utility>

#include "analytics/client/GAConfig.h"
#include "analytics/client/ISceneAdapter.h"
#include "framework/scene/ThreadUtils.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"

namespace brinehold::analytics {
namespace {

constexpr std::chrono::milliseconds PollPause{1};

}  // namespace

BufferAsyncThreadOptimized::BufferAsyncThreadOptimized(const std::string& bufferFile, Ref<GAConfig> config,
                                                       ISceneAdapter& adapter, Ref<IHttpAdapter> httpAdapter)
    : BufferAsyncThreadOptimized(bufferFile, std::move(config), adapter, std::move(httpAdapter), Variation()) {}

BufferAsyncThreadOptimized::BufferAsyncThreadOptimized(const std::string& bufferFile, Ref<GAConfig> config,
                                                       ISceneAdapter& adapter, Ref<IHttpAdapter> httpAdapter,
                                                       const Variation& variation)
    : AbstractBuffer(variation.className, bufferFile, std::move(config), std::move(httpAdapter)),
      polls(variation.polls) {
    logger->Info("Buffer created...");
    // Loading comes before the routine and the worker start, so it needs no lock. No task is
    // queued here: loaded records wait for the first Send or KickQueue.
    buffer = variation.load(file);
    adapter.AttachRoutine(RunUploads());
    taskQueueThread = ThreadUtils::RunOnThread([this] { RunWorker(); }, WorkerThread::Kind::Service);
}

BufferAsyncThreadOptimized::~BufferAsyncThreadOptimized() {
    // The worker must end before the members it uses are destroyed. Tasks still queued are dropped
    // here; only DestroyBuffer applies them.
    StopWorker();
}

void BufferAsyncThreadOptimized::Send(Event ev) {
    const Lock lock(access);
    // The order puts the record in the list, then in the file, and only then asks for the upload.
    // Holding the lock across all three sends them to the same queue.
    Enqueue({BufferTaskType::Add, MakeRef<const Event>(std::move(ev))});
    Enqueue({BufferTaskType::Persist});
    Enqueue({BufferTaskType::Send});
}

void BufferAsyncThreadOptimized::Persist() {
    const Lock lock(access);
    Enqueue({BufferTaskType::Persist});
}

void BufferAsyncThreadOptimized::KickQueue() {
    const Lock lock(access);
    // A record that is still only an Add task needs no kick, since its own Send task stands behind
    // it.
    if (!buffer.empty()) {
        Enqueue({BufferTaskType::Send});
    }
}

void BufferAsyncThreadOptimized::DestroyBuffer() {
    // Ending the uploads first keeps a late answer from changing the list. A record whose answer
    // is lost this way stays in the list and is written below.
    uploads.End();
    const int ticks = StopWorker();
    Lock lock(access);
    EndUpload();
    while (!priorityTaskQueue.empty() || !taskQueue.empty()) {
        // Add and RemoveHead are applied, Persist and Send are skipped. With Add, Persist, Send
        // queued, the record joins the list and the single write below saves it.
        ProcessNextTask(lock, /*destroyProcessInAction=*/true);
    }
    file.WriteToFile(buffer);
    logger->Info("BufferTaskQueue destroyed after ticks: {0}", ticks);
}

bool BufferAsyncThreadOptimized::HasPendingEvents() const {
    const Lock lock(access);
    // priorityTaskQueue needs no check: OnSuccess puts a Send into taskQueue as well, and the
    // worker empties the priority queue first.
    return !taskQueue.empty() || !waitTaskQueue.empty() || !buffer.empty() || processSendEventTask;
}

void BufferAsyncThreadOptimized::RunWorker() {
    Lock lock(access);
    while (queueRunning) {
        if (WorkerHasTask()) {
            ProcessNextTask(lock, /*destroyProcessInAction=*/false);
        } else {
            AwaitTask(lock);
        }
    }
    busy.reset();
}

int BufferAsyncThreadOptimized::StopWorker() {
    {
        const Lock lock(access);
        // Set under the lock, so the worker either sees it before it sleeps or is already waiting
        // for the signal that follows.
        queueRunning = false;
    }
    // WakeWorker would not do here, because it signals nothing once queueRunning is false.
    wakeSignal.notify_one();
    int ticks = 0;
    for (; taskQueueThread->IsAlive(); ++ticks) {
        std::this_thread::sleep_for(PollPause);
    }
    taskQueueThread->Join();
    return ticks;
}

Routine BufferAsyncThreadOptimized::RunUploads() {
    while (uploads.IsAlive()) {
        SendFirstInQueue();
        co_await NextFrame();
    }
}

void BufferAsyncThreadOptimized::SendFirstInQueue() {
    Lock lock(access);
    // The worker runs beside the frame, so whether it has asked by now for what it was given in this frame is a race;
    // such a request is taken from the next frame on, when it is surely there, so every run uploads in the same frames.
    if (!processSendEventTask || sendAskedInFrame >= Time::FrameCount()) {
        return;
    }
    // This must come before WakeWorker, since WorkerHasTask is false while the flag is set.
    processSendEventTask = false;
    WakeWorker();
    // A request met during an upload can be dropped, because OnSuccess queues a new Send.
    if (isInProgress || buffer.empty()) {
        return;
    }
    isInProgress = true;
    const Ref<const Event> head = buffer.front();
    // Upload runs unlocked because its handlers take the same mutex, which is not recursive. The
    // local Ref keeps the record alive.
    lock.unlock();
    Upload(*head);
}

void BufferAsyncThreadOptimized::OnSuccess() {
    config->SetSDKOnline();
    const Lock lock(access);
    // The accepted head must leave the list before another upload is asked for, or it would go out
    // twice. With A and B in the list and A accepted, the worker removes A, writes B, and a later
    // Send task asks for B.
    priorityTaskQueue.push_back({BufferTaskType::RemoveHead});
    priorityTaskQueue.push_back({BufferTaskType::Persist});
    EndUpload();
    Enqueue({BufferTaskType::Send});
}

void BufferAsyncThreadOptimized::OnFailure() {
    config->SetSDKOffline();
    const Lock lock(access);
    // The head is still the record that failed, as only RemoveHead takes records off. The mark
    // reaches the file with the next Persist.
    MarkHeadOffline();
    EndUpload();
    WakeWorker();
}

void BufferAsyncThreadOptimized::Enqueue(BufferTask task) {
    (isInProgress ? waitTaskQueue : taskQueue).push_back(std::move(task));
    WakeWorker();
}

void BufferAsyncThreadOptimized::EndUpload() {
    isInProgress = false;
    // Withdraws a request made during the upload, which would otherwise be served before
    // RemoveHead has run.
    processSendEventTask = false;
    // Held-back tasks go behind the older ones, so records keep their order.
    taskQueue.insert(taskQueue.end(), waitTaskQueue.begin(), waitTaskQueue.end());
    waitTaskQueue.clear();
}

bool BufferAsyncThreadOptimized::WorkerHasTask() const {
    return queueRunning && !processSendEventTask && (!priorityTaskQueue.empty() || !taskQueue.empty());
}

void BufferAsyncThreadOptimized::WakeWorker() {
    // Only the main thread wakes the worker, and the driver of a test lets it fall asleep again between frames.
    workerWokenInFrame = Time::FrameCount();
    if (!WorkerHasTask()) {
        return;
    }
    // One ticket covers the whole stretch of work, until the worker finds nothing to do and resets
    // it in AwaitTask.
    if (!busy) {
        busy = Slot<BackgroundWork>().Begin();
    }
    if (!polls) {
        wakeSignal.notify_one();
    }
}

void BufferAsyncThreadOptimized::AwaitTask(Lock& lock) {
    busy.reset();
    if (polls) {
        wakeSignal.wait_for(lock, PollPause);
    } else {
        // Waiting releases the lock. A spurious wake-up does no harm, because RunWorker checks for
        // a task again.
        wakeSignal.wait(lock);
    }
}

void BufferAsyncThreadOptimized::ProcessNextTask(Lock& lock, bool destroyProcessInAction) {
    std::deque<BufferTask>& queue = priorityTaskQueue.empty() ? taskQueue : priorityTaskQueue;
    const BufferTask task = std::move(queue.front());
    queue.pop_front();
    if (task.Type == BufferTaskType::Add) {
        buffer.push_back(task.TaskEvent);
    } else if (task.Type == BufferTaskType::RemoveHead) {
        buffer.pop_front();
    } else if (destroyProcessInAction) {
        return;
    } else if (task.Type == BufferTaskType::Send) {
        processSendEventTask = true;
        // Stores the frame of the last wake-up, not the current one. If the worker was woken in
        // frame 40 and gets here during frame 41, the stamp is 40 and frame 41 may already take
        // the request.
        sendAskedInFrame = workerWokenInFrame;
    } else {
        // The frame must never wait for the disk.
        const EventList snapshot = buffer;
        lock.unlock();
        file.WriteToFile(snapshot);
        // RunWorker reads the queues right after this, so the lock has to be held again.
        lock.lock();
    }
}

}  // namespace brinehold::analytics
