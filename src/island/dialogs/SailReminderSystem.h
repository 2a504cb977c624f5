#pragma once

#include <string>

#include "app/base/events/EventDispatcherService.h"
#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class GameEntity;
class Node;
class RuntimeProgressionDataService;
class SceneSystem;
class TutorialService;

/// Points a new player at the sail button once the island has nothing left to do and they have been idle for a while.
class SailReminderSystem : public IInitializeSystem,
                           public IExecuteSystem,
                           public ITearDownSystem,
                           public IEventListener<Ref<GameEntity>>,
                           public IEventListener<std::string> {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& value) override;
    void Receive(const std::string& eventId, const std::string& value) override;

private:
    void ResetReminderSceneObject();
    void SetDisplayReminder(bool display);
    bool HasAnyBlockObjectsInScene();
    bool IsPlayerShipReadyForUpgrade();

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<TutorialService> tutorialService;
    Injected<DataProviderSystem> dataProvider;
    Injected<SceneSystem> sceneSystem;
    Injected<GUIService> guiService;

    Ref<GameEntity> playerShip;
    Handle<Node> reminder;
    Handle<Node> sailButton;
    /// The player's pirate level is one at which reminders are given.
    bool fulfillsDisplayRequisites = false;
    bool displayReminder = false;
    float reminderTime = 0;
};

}  // namespace brinehold
