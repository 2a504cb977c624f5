#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "progression/chapters/TaskUpdatedEventData.h"
#include "progression/toasts/QuestNotification.h"

namespace brinehold {

class DataProviderSystem;
class RuntimePlayerDataService;
class SpriteAtlasService;

/// Turns the progress of tasks into toasts for the HUD. It keeps one waiting toast per task and lets at most one go
/// every three seconds, measured on the device's clock so that it runs while the game stands still. On a level that
/// is neither an island, a ship nor a zone it lets none go, but keeps them.
///
/// A task is new in its first toast. The tasks that the chapters report as the game starts were running before it,
/// so their toasts are not new: only this run's toasts are remembered, and a restart must not announce old tasks.
class HudNotificationSystem : public IInitializeSystem,
                              public IExecuteSystem,
                              public ITearDownSystem,
                              public IEventListener<std::string>,
                              public IEventListener<TaskUpdatedEventData>,
                              public IEventListener<bool>,
                              public IEventListener<QuestNotification> {
public:
    enum class SystemStatus { Idle = 0, Throttling = 1, Silent = 2 };
    static constexpr double THROTTLING_TIME = 3;

    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const std::string& levelId) override;
    void Receive(const std::string& eventId, const TaskUpdatedEventData& value) override;
    void Receive(const std::string& /*eventId*/, const QuestNotification& /*value*/) override {}
    /// The chapters have been set up for this run: tasks reported from now on may be new.
    void Receive(const std::string& eventId, const bool& value) override;

    /// Every waiting toast, merged per task, in the order they came; the queue is empty afterwards.
    std::vector<QuestNotification> GetPendingNotificationsAndFlush();

    SystemStatus status = SystemStatus::Idle;

private:
    void DispatchNotification(const QuestNotification& notification);
    static QuestNotification Merge(std::vector<QuestNotification> pending);

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<SpriteAtlasService> spriteAtlasService;

    std::deque<std::string> idQueue;
    std::map<std::string, std::vector<QuestNotification>> notifications;
    std::vector<std::string> sentNotificationsIds;
    std::string lastSentNotificationId;
    bool chaptersSetUp = false;
    double startThrottlingTime = 0;
};

}  // namespace brinehold
