#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/base/events/EventDispatcherService.h"
#include "app/base/gestures/GestureHandlers.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CrewFSMProvider;
class CrewHireService;
class CrewService;
class CrewXPTierSystem;
class DataProviderSystem;
class FSMSystem;
class FactoryGUI;
class GUIService;
class GameEntity;
class RuntimeCrewDataService;
class RuntimeShipDataService;
class SceneSystem;
class TutorialService;

/// Walks the pirates about the island and gives them their orders: a tap selects one or sends one to harvest, and idle
/// workers look for twins to merge whenever something lands on the grid. It consumes no gesture.
class CrewControlSystem : public IInitializeSystem,
                          public IExecuteSystem,
                          public ITearDownSystem,
                          public ITouchHandler,
                          public IDragHandler,
                          public IEventListener<Ref<GameEntity>> {
public:
    /// Also takes on the volunteers who stand on the island.
    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& entity) override;

    bool HandleTouchDown(Vector3) override { return false; }
    bool HandleTouchUp(Vector3 screenPos) override;
    bool HandleDoubleTouch(Vector3) override { return false; }
    bool HandleDragStart(Vector3 screenPos) override { return HandleTouchUp(screenPos); }
    bool HandleDrag(Vector3) override { return false; }
    bool HandleDragEnd(Vector3) override { return false; }
    bool HandleDragCancel(Vector3) override { return false; }

    /// Sends the first idle worker, or calls back the one who is on this job already.
    void SendToHarvest(const Ref<GameEntity>& target);
    /// Set by the tutorial: the crew is neither selected nor sent anywhere by touch meanwhile.
    bool lockCrewSelection = false;
    static bool IsTargetValid(const Ref<GameEntity>& target);

    void ExecuteCrewAutoMerge();
    void ExecuteCrewAutoMerge(const Ref<GameEntity>& entity);
    /// The worker other than `ignore` who has either object in mind, or none.
    static Ref<GameEntity> GetOtherCrewMerging(const Ref<GameEntity>& fromMerge, const Ref<GameEntity>& toMerge,
                                               const Ref<GameEntity>& ignore);

    /// Takes a pirate out of the level, after they have put down their load and dropped their job.
    void Dismiss(const Ref<GameEntity>& pirate);

private:
    bool Send(const Ref<GameEntity>& pirate, std::string_view worldEvent);
    void OnTapped(const Ref<GameEntity>& entity);
    bool TryStartMerge(const Ref<GameEntity>& worker, const std::string& objectId, std::vector<Ref<GameEntity>>& taken);
    void HireVolunteer(const Ref<GameEntity>& pirate);
    void ShowTierUp();

    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<CrewXPTierSystem> crewXPTierSystem;
    Injected<CrewFSMProvider> crewFSMProvider;
    Injected<DataProviderSystem> dataProvider;
    Injected<TutorialService> tutorialService;
    Injected<CrewService> crewService;
    Injected<CrewHireService> crewHireService;
    Injected<SceneSystem> sceneSystem;
    Injected<FactoryGUI> factoryGUI;
    Injected<GUIService> guiService;
    Injected<FSMSystem> fsmSystem;
};

}  // namespace brinehold
