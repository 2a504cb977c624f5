#pragma once

#include "app/base/gestures/GestureHandlers.h"
#include "app/base/loop/AwakeStateSystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class GameEntity;
class JoystickHUD;
class SceneSystem;
struct GameConfig;

/// The thumb joystick of sea levels. Its centre is where the finger went down; from the move that makes the press a
/// drag on, the finger's offset from the centre is the heading that the player's ship steers for, at full drive, until
/// the finger lifts. A drag that began on the interface never steers.
class PlayerShipControlSystem : public AwakeStateSystem, public ITearDownSystem, public IDragHandler {
public:
    void Initialize() override;
    void TearDown() override;

    bool HandleDragStart(Vector3 screenPos) override;
    bool HandleDrag(Vector3 screenPos) override;
    bool HandleDragEnd(Vector3 screenPos) override;
    bool HandleDragCancel(Vector3 screenPos) override;

    /// Clamp distance of the knob, in screen pixels.
    float JoystickRadius() const { return joystickRadius; }

private:
    void Awake() override;
    bool MoveTowardTouchPos(Vector3 screenPos);
    bool ClearShipTargetDirection();
    void TrySetCenterPosition(Vector3 screenPos);
    /// The knob's point; a centre that may be dragged follows the finger.
    Vector3 ClampCenterPositionDistanceFrom(Vector3 screenPos);
    Ref<GameEntity> GetPlayerShip();

    Injected<SceneSystem> sceneSystem;
    Injected<GUIService> guiService;
    Injected<DataProviderSystem> dataProvider;
    Vector3 centerPos;
    Ref<GameConfig> gameConfig;
    Ref<GameEntity> playerShip;
    Handle<JoystickHUD> joystickHud;
    bool dragOnUI = false;
    float joystickRadius = 0;
};

}  // namespace brinehold
