/*
 * Turns drag gestures into a heading and a drive flag on the player ship's stats, which the ship's
 * movement code reads, and shows the joystick to match. HandleDragStart decides whether the drag
 * steers at all, and this holds until the next start. A centerPos of zero means that no centre is
 * set, and playerShip is kept from the first steering move until the drag ends.
 */
#include "sea/steering/PlayerShipControlSystem.h"

#include "app/base/constants/ScreenIds.h"
#include "app/base/gestures/GestureService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "entities/GameEntity.h"
#include "entities/components/ZoneComponents.h"
#include "entities/factory/FactoryPool.h"
#include "island/grid/SceneSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/Node.h"
#include "sea_ui/joystick/JoystickHUD.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

/// The screen width that the joystick's configured sizes are for.
constexpr float ReferenceWidth = 1920;

}  // namespace

void PlayerShipControlSystem::Awake() {
    gameConfig = dataProvider->GetGameConfig();
}

void PlayerShipControlSystem::Initialize() {
    // The base call comes first because the lines below read gameConfig, which Awake fills.
    AwakeStateSystem::Initialize();
    const Handle<Node> view = FactoryPool::GetPooled(dataProvider->GetAssetPath(Constants::HUD_JOUSTICK));
    // Half the difference of the two configured sizes, scaled to the real screen: sizes 300 and
    // 100 with a ratio of 1 give 100 pixels at a width of 1920 and 50 at 960.
    joystickRadius =
        gameConfig->joystickLimitsRatio * ((gameConfig->joystickRadius - gameConfig->joystickFingerRadius) * 0.5f /
                                           ReferenceWidth * static_cast<float>(Screen::Width()));
    joystickHud = view ? view->GetScript<JoystickHUD>() : nullptr;
    // Without a joystick view, steering still works and only the drawing is skipped.
    if (!joystickHud) {
        return;
    }
    view->SetParent(guiService->HudLayer, false);
    view->SetAsFirstSibling();
    joystickHud->InitialiseJoystick(gameConfig);
    joystickHud->Disable();
}

void PlayerShipControlSystem::TearDown() {
    if (joystickHud) {
        joystickHud->Disable();
        joystickHud->GetNode().SetActive(false);
    }
    joystickHud = nullptr;
    dragOnUI = false;
    // A drag cut short by leaving the level must not steer a ship of the next one.
    centerPos = Vector3::Zero;
    playerShip = nullptr;
}

bool PlayerShipControlSystem::HandleDragStart(Vector3 screenPos) {
    dragOnUI = GestureService::IsOnUI();
    // The stick's centre is where the finger went down, and the move that made the press a drag is its first step: a
    // quick flick reaches the game as that one move, and a finger held still after it must steer by it.
    centerPos = dragOnUI ? Vector3::Zero : Vector3::FromXY(GestureService::GetTapDownPos());
    if (!dragOnUI) {
        MoveTowardTouchPos(screenPos);
    }
    return false;
}

bool PlayerShipControlSystem::HandleDrag(Vector3 screenPos) {
    return MoveTowardTouchPos(screenPos);
}

bool PlayerShipControlSystem::HandleDragEnd(Vector3 /*screenPos*/) {
    return ClearShipTargetDirection();
}

bool PlayerShipControlSystem::HandleDragCancel(Vector3 /*screenPos*/) {
    return ClearShipTargetDirection();
}

bool PlayerShipControlSystem::MoveTowardTouchPos(Vector3 screenPos) {
    if (dragOnUI) {
        if (joystickHud) {
            joystickHud->Disable();
        }
        // Uses the remembered ship without looking one up, so a drag on the interface can stop her
        // drive but never takes hold of a ship.
        if (playerShip && playerShip->hasZoneObjectStats()) {
            playerShip->zoneObjectStats().Accelerate = false;
        }
        return false;
    }
    const Ref<GameEntity> ship = GetPlayerShip();
    if (!ship || !ship->hasZoneObjectStats()) {
        return false;
    }
    TrySetCenterPosition(screenPos);
    // This may move centerPos, so it has to run before the joystick is drawn.
    const Vector3 knob = ClampCenterPositionDistanceFrom(screenPos);
    if (joystickHud) {
        joystickHud->Enable();
        joystickHud->UpdatePos(centerPos, knob);
    }
    const Vector3 offset = screenPos - centerPos;
    const float length = offset.Magnitude();
    // A finger right on the centre gives no direction. The ship then still drives, but is not
    // turned.
    const Vector3 direction = length > 1e-5f ? offset / length : Vector3::Zero;
    ZoneObjectStatsComponent& stats = ship->zoneObjectStats();
    // Screen up becomes world +z: a direction of (0.6, 0.8) on screen is (0.6, 0, 0.8) at sea.
    stats.TargetDirection = {direction.x, 0, direction.y};
    stats.Accelerate = true;
    return true;
}

bool PlayerShipControlSystem::ClearShipTargetDirection() {
    if (joystickHud) {
        joystickHud->Disable();
    }
    // The result tells whether a ship was being steered.
    if (!playerShip) {
        return false;
    }
    centerPos = Vector3::Zero;
    // Only the drive is released. TargetDirection stays, so the ship can go on turning towards it
    // while she slows down.
    if (playerShip->hasZoneObjectStats()) {
        playerShip->zoneObjectStats().Accelerate = false;
    }
    playerShip = nullptr;
    return true;
}

void PlayerShipControlSystem::TrySetCenterPosition(Vector3 screenPos) {
    if (centerPos.SqrMagnitude() < 1e-10f) {
        centerPos = screenPos;
    }
}

// With the centre at (100, 100), a radius of 50 and the finger at (200, 100), a fixed centre puts
// the knob at (150, 100). A centre that may be dragged moves to (150, 100) itself, and the knob
// stays under the finger.
Vector3 PlayerShipControlSystem::ClampCenterPositionDistanceFrom(Vector3 screenPos) {
    if ((screenPos - centerPos).Magnitude() <= joystickRadius) {
        return screenPos;
    }
    const Vector3 back = (centerPos - screenPos).Normalized() * joystickRadius;
    if (gameConfig->canDragJoystick) {
        centerPos = screenPos + back;
    }
    return centerPos - back;
}

Ref<GameEntity> PlayerShipControlSystem::GetPlayerShip() {
    // While no ship is found, each further move asks the scene again.
    if (!playerShip) {
        playerShip = sceneSystem->GetPlayerShip();
    }
    return playerShip;
}

}  // namespace brinehold
