#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"
#include "progression/tutorial/TutorialActionHandler.h"

namespace brinehold {

class AudioService;
class CameraService;
class CommandSystem;
class CrewControlSystem;
class CrewFSMProvider;
class DataProviderSystem;
class DialogSystem;
class FactoryGUI;
class FSMSystem;
class GameEntity;
class GestureService;
class GridService;
class GUIService;
class HUD_Service;
class IGameServices;
class LevelPersistentSystem;
class ObjectSelectorHUDSystem;
class PathMarkerSystem;
class RuntimePlayerDataService;
class SceneSystem;
class ShipCameraSystem;
class TutorialService;
struct GameConfig;
struct RuntimePlayerData;

/// Does what the steps of tutorials ask for: it locks and frees touches, the camera, the grid and the save, points
/// the fingers, moves the camera, opens panels and dialogs, runs commands, sends triggers, and tells screens what to
/// hold back. An action is a name, or a name, "?" and an argument. Each runs on its own, so one that fails is reported
/// and the rest still run.
class TutorialActionHandlerSystem : public TutorialActionHandler,
                                    public IEventListener<std::string>,
                                    public IEventListener<Ref<GameEntity>> {
public:
    TutorialActionHandlerSystem();
    ~TutorialActionHandlerSystem() override;

    void HandleAwakeActions(const Actions& actions) override { HandleActions(actions); }
    void HandleStartActions(const Actions& actions) override { HandleActions(actions); }
    void HandleExitActions(const Actions& actions) override { HandleActions(actions); }
    void HandleActions(const Actions& actions);

    /// Turns a drop on a cell into the trigger that names the cell's type.
    void Receive(const std::string& eventId, const std::string& value) override;
    /// A slide whose first object has been fed to an order or merged away is laid again from what is left.
    void Receive(const std::string& eventId, const Ref<GameEntity>& entity) override;

    void SetTemporalObjectToLookAt(const std::string& id) { temporalObjectToLookAt = id; }

    /// Island first, then sea.
    std::vector<Ref<GestureService>> gestureServices;
    /// A zone object that the zone map names before it sends a pending trigger, so that a step may look at it.
    std::string temporalObjectToLookAt;

private:
    using Switch = std::function<void()>;
    using WithArgument = std::function<void(const std::string&)>;

    void Run(const std::string& action);
    void DefineSwitches();
    void DefineArgumentActions();
    void ForGestures(const std::function<void(GestureService&)>& change);
    void SetAllUIButtons(bool interactable, bool respectIgnoreFlag);
    void SetEntrance(const std::string& objectId, bool canEnter, bool anyObject);
    void LockGrid(bool locked);

    // Actions with an argument.
    void PointFinger(const std::string& argument);
    /// Moves an island's camera to a point of the world that lies off the screen or at its edge, where the words
    /// would send the player to something that cannot be seen.
    void BringIntoView(Vector3 point);
    void PointFingerScreen(const std::string& argument);
    void PointFingerAtButton(const std::string& argument);
    void SlideFingerScreen(const std::string& argument);
    void SlideFinger(const std::string& argument, bool relaid = false);
    void RelaySlideFinger();
    void DrawPathInZoneTo(const std::string& argument);
    void LookAt(const std::string& argument);
    void LookAtType(const std::string& argument);
    void LookAtPos(const std::string& argument);
    void LookAtTypeWithHudId(const std::string& argument, const std::vector<std::string>& parts);
    void SetCameraZoom(const std::string& argument);
    void UnlockCell(const std::string& argument);
    void SelectObjectHUD(const std::string& argument);
    void SetButton(const std::string& argument, bool interactable);
    void SetButtonShown(const std::string& argument, bool shown);

    void MoveCameraOnGrid(const Ref<GameEntity>& entity);
    bool IsGridLevel();
    bool IsSeaLevel();
    Ref<RuntimePlayerData> runtimePlayerData();
    Ref<GameConfig> gameConfig();

    /// The last "slideFinger" argument while its finger shows, and the object that the slide starts from.
    std::string slideArgument;
    Ref<GameEntity> slideStart;
    std::unordered_map<std::string, Switch> switches;
    std::unordered_map<std::string, WithArgument> argumentActions;

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<TutorialService> tutorialService;
    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<LevelPersistentSystem> levelPersistentSystem;
    Injected<CrewControlSystem> crewControlSystem;
    Injected<PathMarkerSystem> pathMarkerSystem;
    Injected<ShipCameraSystem> shipCameraSystem;
    Injected<CrewFSMProvider> crewFSMProvider;
    Injected<DataProviderSystem> dataProvider;
    Injected<CameraService> cameraService;
    Injected<CommandSystem> commandSystem;
    Injected<DialogSystem> dialogSystem;
    Injected<GridService> gridService;
    Injected<AudioService> audioService;
    Injected<SceneSystem> sceneSystem;
    Injected<HUD_Service> hudService;
    Injected<IGameServices> gameServices;
    Injected<GUIService> guiService;
    Injected<FactoryGUI> factoryGUI;
    Injected<FSMSystem> fsmSystem;
};

}  // namespace brinehold
