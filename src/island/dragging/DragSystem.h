#pragma once

#include "app/base/gestures/GestureHandlers.h"
#include "island/dragging/FigureheadMount.h"
#include "island/grid/GridPicker.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class CommandSystem;
class DataProviderSystem;
class GameEntity;
class GridService;
struct EquipmentData;

/// Lets the player pick an object up, carry it and drop it on a cell. A drag that picks nothing up pans the camera,
/// which glides on after the release. It is the last to be offered a drop, and consumes no gesture.
class DragSystem : public IExecuteSystem, public ITearDownSystem, public ITouchHandler, public IDragHandler {
public:
    void Execute() override;
    void TearDown() override { CancelDraggedObject(); }

    bool HandleTouchDown(Vector3 screenPos) override;
    bool HandleTouchUp(Vector3) override { return false; }
    bool HandleDoubleTouch(Vector3) override { return false; }
    bool HandleDragStart(Vector3 screenPos) override;
    bool HandleDrag(Vector3 screenPos) override;
    bool HandleDragEnd(Vector3 screenPos) override;
    bool HandleDragCancel(Vector3 screenPos) override;

    bool IsInHand(const Ref<GameEntity>& entity) const { return isDragging && entity == dragged; }

private:
    bool IsCarrying() const;
    bool CanDragTouched() const;
    void StartDragEntity();
    void HandleDraggedObject(Vector3 screenPos);
    Ref<GameEntity> DropTarget(Vector3 screenPos) const;
    void Equip(const Ref<EquipmentData>& equipment);
    void CancelDraggedObject();
    void Pan(Vector3 screenPos);
    void MoveCamera();

    Injected<DataProviderSystem> dataProvider;
    Injected<CameraService> cameraService;
    Injected<CommandSystem> commandSystem;
    Injected<GridService> gridService;
    GridPicker picker;
    FigureheadMount figureheadMount;

    /// What the finger came down on, and whether that was a button or a panel of the screen.
    Ref<GameEntity> touched;
    bool downOnUI = false;
    Ref<GameEntity> dragged;
    bool isDragging = false;
    /// Where the finger was at the last step of a pan.
    Vector3 currentPos;
    /// That step in the camera's plane, and then the speed of the glide in each frame.
    Vector3 deltaPos;
    /// Seconds since the release.
    float timer = 0;
    bool inertia = false;
};

}  // namespace brinehold
