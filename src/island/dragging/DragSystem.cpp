#include "island/dragging/DragSystem.h"

#include <cmath>
#include <string>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/config/GameConfig.h"
#include "data/records/enums/TaskType.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridService.h"
#include "island/grid/Occupants.h"
#include "platform/async/Time.h"
#include "platform/core/Maths.h"
#include "platform/render/Input.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Widgets.h"
#include "progression/tutorial/TutorialTapCatcher.h"

namespace brinehold {

namespace {

using EntityEvents = EventDispatcherService<Ref<GameEntity>>;

/// The tasks that equipping a piece of one specialty counts for.
struct SpecialtyTasks {
    TaskType equipment;
    TaskType armor;
    TaskType weapon;
};

SpecialtyTasks TasksOf(EquipmentSpecialtyType specialty) {
    using enum TaskType;
    switch (specialty) {
        case EquipmentSpecialtyType::Impact:
            return {HaveEquippedImpactEquipment, HaveEquippedImpactArmor, HaveEquippedImpactWeapon};
        case EquipmentSpecialtyType::Blast:
            return {HaveEquippedBlastEquipment, HaveEquippedBlastArmor, HaveEquippedBlastWeapon};
        default:
            return {HaveEquippedPierceEquipment, HaveEquippedPierceArmor, HaveEquippedPierceWeapon};
    }
}

}  // namespace

void DragSystem::Execute() {
    if (!inertia || timer > dataProvider->GetGameConfig()->cameraInertiaDuration) {
        return;
    }
    MoveCamera();
    deltaPos = Vector3::Lerp(deltaPos, Vector3::Zero, timer);
    timer += Time::UnscaledDeltaTime();
}

bool DragSystem::HandleTouchDown(Vector3 screenPos) {
    touched = nullptr;
    dragged = nullptr;
    isDragging = false;
    // Words that wait for a tap take the press that puts them away, and a tap goes no further. A stroke that begins
    // with that press is the player's all the same, and carries or pans as it would without the words.
    const Vector2 pointer = Input::PointerPosition();
    Handle<Node> hit = Widgets::HitTest(pointer);
    if (const Handle<TutorialTapCatcher> words = hit ? hit->GetScript<TutorialTapCatcher>() : nullptr) {
        hit = words->Beneath(pointer);
    }
    downOnUI = static_cast<bool>(hit);
    if (downOnUI) {
        return false;
    }
    const Ref<GameEntity> entity = picker.EntityAt(screenPos, /*forceOnGrid=*/true);
    if (entity && Occupants::IsTouchable(*entity)) {
        touched = entity;
    }
    return false;
}

bool DragSystem::HandleDragStart(Vector3 screenPos) {
    inertia = false;
    // Where the finger came down decides, not where it has got to: a quick stroke from a log beside a badge or a
    // button is over it before the drag is told apart from a tap.
    isDragging = !downOnUI;
    if (isDragging) {
        currentPos = screenPos;
        StartDragEntity();
    }
    return false;
}

bool DragSystem::HandleDrag(Vector3 screenPos) {
    if (!isDragging) {
        return false;
    }
    if (IsCarrying()) {
        dragged->SetPosition(picker.GroundAt(screenPos));
    } else if (!dragged) {
        Pan(screenPos);
    }
    return false;
}

bool DragSystem::HandleDragEnd(Vector3 screenPos) {
    if (!std::exchange(isDragging, false)) {
        return false;
    }
    inertia = true;
    timer = 0;
    // Dropped on a button or a panel, where no cell can be seen: it goes back to its own.
    if (IsCarrying() && picker.IsOnInterface(screenPos)) {
        CancelDraggedObject();
        return false;
    }
    if (IsCarrying()) {
        HandleDraggedObject(screenPos);
    }
    dragged = nullptr;
    return false;
}

bool DragSystem::HandleDragCancel(Vector3 /*screenPos*/) {
    CancelDraggedObject();
    return false;
}

/// A carried object keeps its cells until it is dropped. One that has lost them was used up meanwhile.
bool DragSystem::IsCarrying() const {
    return dragged && Occupants::IsPlaced(*dragged);
}

bool DragSystem::CanDragTouched() const {
    if (!touched || !touched->isDraggable() || !Occupants::IsPlaced(*touched)) {
        return false;
    }
    const bool isEquipped = Occupants::MayStandOn(*touched, Constants::TILE_EXTENSION_ID) &&
                            Occupants::CellOfType(*touched, Constants::TILE_EXTENSION_ID);
    return !isEquipped;
}

void DragSystem::StartDragEntity() {
    if (!CanDragTouched()) {
        return;
    }
    const Ref<GameEntity> entity = std::exchange(touched, nullptr);
    dragged = entity;
    Occupants::Raise(entity);
    entity->CancelTween();
    EntityEvents::Dispatch(Constants::EVENT_ENTITY_START_DRAG, entity);
    figureheadMount.PickUp(entity);
}

void DragSystem::HandleDraggedObject(Vector3 screenPos) {
    const Ref<GameEntity> entity = dragged;
    const std::string objectId = entity->objectId();
    ErrorReporting::RecordKey("dragged_object_id", objectId);
    Occupants::Lower(entity);

    Ref<GameEntity> target = DropTarget(screenPos);
    const bool mounts = target->typeId() == Constants::TILE_EXTENSION_ID &&
                        Occupants::MayStandOn(*entity, Constants::TILE_EXTENSION_ID);
    target = figureheadMount.Drop(entity, target);
    gridService->DeAttach(entity);
    gridService->SetEntityOn(entity, target, /*tweenToCell=*/true);
    // Announced once the piece stands on the deck, so that tasks which count what is mounted count it.
    if (mounts) {
        Equip(dataProvider->GetEquipmentData(objectId));
    }
    const std::string landedOn = entity->grid().pivot->typeId();

    if (const auto object = ExpectRow(dataProvider->GetGridObjectData(objectId), "grid object", objectId)) {
        commandSystem->Execute({}, object->onDragEndCommand, target, entity);
    }
    EntityEvents::Dispatch(Constants::EVENT_ENTITY_END_DRAG, entity);
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_ENTITY_DROP_TO_CELL, landedOn);
}

Ref<GameEntity> DragSystem::DropTarget(Vector3 screenPos) const {
    // A badge hides whatever stands under it, and its object had no use for the drop: it goes back to its own cell.
    if (picker.BadgeOwnerAt(screenPos, dragged)) {
        return dragged->grid().pivot;
    }
    Ref<GameEntity> cell = picker.CellAt(screenPos);
    if (!cell) {
        cell = gridService->GetClosestCell(picker.GroundAt(screenPos));
    }
    if (cell && Occupants::MayStandOn(*dragged, cell->typeId())) {
        return cell;
    }
    const Ref<GameEntity> home = dragged->grid().pivot;
    const Ref<GameEntity> nearHome = gridService->GetClosestFitPivotCell(dragged, home);
    return nearHome ? nearHome : home;
}

void DragSystem::Equip(const Ref<EquipmentData>& equipment) {
    if (!equipment || equipment->onEquipCommand.empty()) {
        return;
    }
    commandSystem->Execute({}, equipment->onEquipCommand, nullptr);
    const bool isArmor = equipment->type == EquipmentType::Armor;
    const SpecialtyTasks tasks = TasksOf(equipment->specialty);
    TaskEvents::Dispatch(TaskType::HaveEquipped, equipment->id);
    TaskEvents::Dispatch(isArmor ? TaskType::HaveEquippedArmor : TaskType::HaveEquippedWeapon, equipment->id);
    TaskEvents::Dispatch(tasks.equipment, equipment->id);
    TaskEvents::Dispatch(isArmor ? tasks.armor : tasks.weapon, equipment->id);
}

void DragSystem::CancelDraggedObject() {
    inertia = false;
    isDragging = false;
    const bool wasCarrying = IsCarrying();
    const Ref<GameEntity> entity = std::exchange(dragged, nullptr);
    if (!wasCarrying) {
        return;
    }
    EntityEvents::Dispatch(Constants::EVENT_ENTITY_CANCEL_DRAG, entity);
    Occupants::Lower(entity);
    entity->TweenToCell();
    figureheadMount.Cancel(entity);
}

void DragSystem::Pan(Vector3 screenPos) {
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!camera) {
        return;
    }
    deltaPos = camera->ScreenToWorldPoint(currentPos) - camera->ScreenToWorldPoint(screenPos);
    MoveCamera();
    currentPos = screenPos;
}

/// The camera looks down at a slant, so a step across its plane takes a longer one along the ground.
void DragSystem::MoveCamera() {
    const Vector3 direction = deltaPos.WithY(0).Normalized();
    const float slant = Vector3::Angle(direction, deltaPos) * Maths::Deg2Rad;
    cameraService->SetPosition(cameraService->position() + direction * (deltaPos.Magnitude() / std::cos(slant)));
}

}  // namespace brinehold
