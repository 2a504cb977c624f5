#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "analytics/client/buffer/AbstractBuffer.h"
#include "platform/async/BackgroundWork.h"
#include "platform/async/Routine.h"

namespace brinehold {

class WorkerThread;

namespace analytics {

class ISceneAdapter;

enum class BufferTaskType { Add = 0, RemoveHead = 1, Persist = 2, Send = 3 };

struct BufferTask {
    BufferTaskType Type;
    /// Only for `Add`.
    Ref<const Event> TaskEvent;
};

/// The game's buffer. A worker thread changes the list and writes the file, and sleeps when it has no task. Uploads
/// start on the main thread: the worker asks for one and does nothing more until the next frame has taken the request.
class BufferAsyncThreadOptimized : public AbstractBuffer {
public:
    BufferAsyncThreadOptimized(const std::string& bufferFile, Ref<GAConfig> config, ISceneAdapter& adapter,
                               Ref<IHttpAdapter> httpAdapter);
    ~BufferAsyncThreadOptimized() override;

    void Send(Event ev) override;
    void Persist() override;
    void KickQueue() override;
    void DestroyBuffer() override;
    bool HasPendingEvents() const override;

protected:
    /// How another buffer differs from this one.
    struct Variation {
        std::string className = "BufferAsyncThreadOptimized";
        /// The worker looks for tasks all the time instead of being woken.
        bool polls = false;
        std::function<EventList(const BufferFile&)> load = &BufferFile::LoadFromFile;
    };

    BufferAsyncThreadOptimized(const std::string& bufferFile, Ref<GAConfig> config, ISceneAdapter& adapter,
                               Ref<IHttpAdapter> httpAdapter, const Variation& variation);

private:
    using Lock = std::unique_lock<std::mutex>;

    void RunWorker();
    /// Says how often it looked before the worker had ended.
    int StopWorker();
    Routine RunUploads();
    void SendFirstInQueue();
    void OnSuccess() final;
    void OnFailure() final;

    // These need the lock.
    void Enqueue(BufferTask task);
    void EndUpload();
    bool WorkerHasTask() const;
    void WakeWorker();
    void AwaitTask(Lock& lock);
    void ProcessNextTask(Lock& lock, bool destroyProcessInAction);

    const bool polls;
    /// Guards the list, the queues and the flags as one, so no wake-up is lost and no accepted record is sent again.
    mutable std::mutex access;
    std::condition_variable wakeSignal;
    std::deque<BufferTask> taskQueue;
    /// The tasks that came while an upload was under way.
    std::deque<BufferTask> waitTaskQueue;
    /// The tasks that follow an accepted upload.
    std::deque<BufferTask> priorityTaskQueue;
    bool queueRunning = true;
    /// The worker has asked for an upload.
    bool processSendEventTask = false;
    /// The frame in which the main thread last gave the worker something to do, and the one in which the worker asked.
    int workerWokenInFrame = 0;
    int sendAskedInFrame = 0;
    BackgroundWork::Ticket busy;
    std::unique_ptr<WorkerThread> taskQueueThread;
};

}  // namespace analytics

}  // namespace brinehold
