#pragma once

#include <memory>
#include <utility>

#include "platform/async/WorkerThread.h"
#include "platform/core/Action.h"

namespace brinehold::ThreadUtils {

/// The one way in which the framework starts a thread. The work must hand its results to the main thread itself, and
/// letting go of the thread waits for the work to end.
[[nodiscard]] inline std::unique_ptr<WorkerThread> RunOnThread(Action<> action,
                                                               WorkerThread::Kind kind = WorkerThread::Kind::Job) {
    return std::make_unique<WorkerThread>(std::move(action), kind);
}

}  // namespace brinehold::ThreadUtils
