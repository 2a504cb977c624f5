#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/logging/Logger.h"

namespace brinehold {

/// Tries each task in the frame after it is pushed, and until it is done again after waits that grow from 30 to 3600
/// frames. Main thread only.
class FrameControlledTaskManager {
public:
    /// Answers whether it is done.
    using FrameControlledTask = std::function<bool()>;

    /// One task and its place in the schedule.
    class FrameTaskModel {
    public:
        FrameTaskModel(std::string name, FrameControlledTask task, bool removeIfExceptionOccurs);

        bool IsNew() const { return iteratorThresholdTryIndex == NotTried; }
        std::int64_t GetFrameWaitAmount() const;
        bool IsFrameWaitAmountExceed() const { return !IsNew() && frameCount % GetFrameWaitAmount() == 0; }
        bool ShouldExecute() const { return IsNew() || IsFrameWaitAmountExceed(); }
        void Update();
        void WaitMoreBeforeNextExecution();

        const FrameControlledTask Task;
        const std::string Name;
        const bool RemoveIfExceptionOccurs;

    private:
        static constexpr int NotTried = -1;

        int iteratorThresholdTryIndex = NotTried;
        std::int64_t frameCount = 0;
    };

    FrameControlledTaskManager();

    int Count() const { return static_cast<int>(taskExecutionWaitingList.size()); }
    bool IsEmpty() const { return taskExecutionWaitingList.empty(); }
    /// Throws `ArgumentError` for an empty name or task.
    void Push(const std::string& name, FrameControlledTask frameControlledTask, bool removeIfExceptionOccurs);
    void Clear();
    /// Call once a frame. The oldest task goes first.
    void Update();
    void LogAdhocDebug(std::string_view message, const auto&... args) const { logger->Debug(message, args...); }

private:
    /// Answers whether the task leaves the list.
    bool Execute(FrameTaskModel& model) const;

    Ref<Logger> logger;
    std::vector<Ref<FrameTaskModel>> taskExecutionWaitingList;
};

}  // namespace brinehold
