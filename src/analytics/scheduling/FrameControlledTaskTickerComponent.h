/*
 * Gives a task manager its call once a frame from a scene script. Other code pushes tasks here,
 * and the script's `Update` moves them on.
 */
#pragma once

#include <string>
#include <utility>

#include "analytics/AnalyticsLogger.h"
#include "analytics/scheduling/FrameControlledTaskManager.h"
#include "platform/scene/Script.h"

namespace brinehold {

/// Drives a task manager from the scene. A task that throws is kept.
class FrameControlledTaskTickerComponent : public Script {
public:
    int Count() const { return taskManager.Count(); }
    void Clear() { taskManager.Clear(); }

    void Push(const std::string& name, FrameControlledTaskManager::FrameControlledTask task) {
        logger->Debug("Ticker Push Task: '{0}'", name);
        taskManager.Push(name, std::move(task), /*removeIfExceptionOccurs=*/false);
    }

private:
    void Awake() override { logger->Debug("Ticker Awake()"); }
    void Start() override { logger->Debug("Ticker Start()"); }
    // Waits are counted in these calls and not in seconds, so they stretch when the frame rate
    // drops and stand still while the script gets no updates.
    void Update() override { taskManager.Update(); }

    FrameControlledTaskManager taskManager;
    Ref<Logger> logger = AnalyticsLogger("FrameControlledTaskTickerComponent");
};

}  // namespace brinehold
