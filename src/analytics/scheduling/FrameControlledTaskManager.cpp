/*
 * Runs tasks that may need several tries, spacing the tries by frames. `Update` counts a frame for
 * each waiting task and runs those that are due; `Execute` tells whether a task leaves the list or
 * waits longer.
 */
#include "analytics/scheduling/FrameControlledTaskManager.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <utility>

#include "analytics/AnalyticsLogger.h"
#include "platform/core/Errors.h"

namespace brinehold {
namespace {

// A task pushed before frame 1 is tried in frame 1, then in frames 31, 76 and 151 if it keeps
// answering false. After the last entry it is tried every 3600 frames.
constexpr std::array<std::int64_t, 7> WaitFrames{30, 45, 75, 150, 450, 900, 3600};

}  // namespace

FrameControlledTaskManager::FrameTaskModel::FrameTaskModel(std::string name, FrameControlledTask task,
                                                           bool removeIfExceptionOccurs)
    : Task(std::move(task)), Name(std::move(name)), RemoveIfExceptionOccurs(removeIfExceptionOccurs) {}

std::int64_t FrameControlledTaskManager::FrameTaskModel::GetFrameWaitAmount() const {
    // The 0 for a new task must not be used as a divisor; `IsFrameWaitAmountExceed` therefore
    // tests `IsNew` first.
    return IsNew() ? 0 : WaitFrames.at(iteratorThresholdTryIndex);
}

void FrameControlledTaskManager::FrameTaskModel::Update() {
    if (++frameCount == std::numeric_limits<std::int64_t>::max()) {
        // Restarts at 1 because 0 is a multiple of each wait and would make the task due at once.
        frameCount = 1;
    }
}

void FrameControlledTaskManager::FrameTaskModel::WaitMoreBeforeNextExecution() {
    frameCount = 0;
    iteratorThresholdTryIndex = std::min(iteratorThresholdTryIndex + 1, static_cast<int>(WaitFrames.size()) - 1);
}

FrameControlledTaskManager::FrameControlledTaskManager() : logger(AnalyticsLogger("FrameControlledTaskManager")) {}

void FrameControlledTaskManager::Push(const std::string& name, FrameControlledTask frameControlledTask,
                                      bool removeIfExceptionOccurs) {
    if (name.empty()) {
        throw ArgumentError("Missing argument: name");
    }
    if (!frameControlledTask) {
        throw ArgumentError("Missing argument: frameControlledTask");
    }
    logger->Debug("Task '{0}' pushed.", name);
    taskExecutionWaitingList.push_back(
        MakeRef<FrameTaskModel>(name, std::move(frameControlledTask), removeIfExceptionOccurs));
}

void FrameControlledTaskManager::Clear() {
    logger->Debug("Task list cleared.");
    taskExecutionWaitingList.clear();
}

void FrameControlledTaskManager::Update() {
    // A task may push others or clear the list.
    for (const Ref<FrameTaskModel>& model : std::vector(taskExecutionWaitingList)) {
        // The loop runs over a copy, so a task cleared by an earlier one in the same frame is
        // still met here and has to be skipped. One pushed meanwhile waits for the next frame.
        if (std::ranges::count(taskExecutionWaitingList, model) == 0) {
            continue;
        }
        model->Update();
        if (model->ShouldExecute() && Execute(*model)) {
            std::erase(taskExecutionWaitingList, model);
        }
    }
}

bool FrameControlledTaskManager::Execute(FrameTaskModel& model) const {
    try {
        if (model.Task()) {
            return true;
        }
        model.WaitMoreBeforeNextExecution();
        return false;
    } catch (const std::exception& error) {
        const std::string fate = model.RemoveIfExceptionOccurs ? " It will be removed from the task list." : "";
        logger->Error("Task '{0}' failure with an exception.{1}", model.Name, fate, error);
        // An exception does not lengthen the wait. A kept task that throws on its first try still
        // counts as new and runs again in the next frame.
        return model.RemoveIfExceptionOccurs;
    }
}

}  // namespace brinehold
