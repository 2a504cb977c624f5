/*
 * Turns gestures and entity events into HUD assignments, with touchedSelected and holdSelected as
 * the shared record of what is exempt from a reset. Most paths set or clear these two fields
 * first, then call ResetHUDForAllEntities, and only then assign a special HUD, because the reset
 * would overwrite it. Showing a selected HUD also reports to tasks, flashes the object, may move
 * the camera, and schedules a later check against the card at the foot of the screen.
 */
#include "island/selection/ObjectSelectorHUDSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/gestures/GestureService.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/enums/TaskType.h"
#include "data/records/presentation/SceneObjectHUDData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/OrderListComponent.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/GridService.h"
#include "island/grid/Occupants.h"
#include "island/orders/OrderListSystem.h"
#include "island/selection/Squash.h"
#include "island_hud/objects/TapHoldHUD.h"
#include "platform/render/world/Camera.h"
#include "platform/widgets/Widgets.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

constexpr float FlashSeconds = 0.5f;
constexpr float CameraSeconds = 0.5f;
/// A card is laid out in the frame after it is shown, and only then can the object be kept clear of the foot.
constexpr float CardLayoutSeconds = 0.1f;

/// A filled order that has nothing left to wait for needs no HUD.
bool IsSettled(const OrderListComponent& list) {
    // The explicit states decide by themselves. In any other state a list is settled only when it
    // is both purchased and filled, so a filled list that is not yet purchased keeps its HUD.
    switch (list.currentState) {
        case OrderListState::Completed:
            return true;
        case OrderListState::UnderCompletion:
        case OrderListState::RequiresArenaCompletion:
        case OrderListState::CompleteReady:
            return false;
        default:
            return list.hasPurchased && list.Filled();
    }
}

// Being named in the list is not enough: an id whose share is already delivered must fail
// CanAddOrder to be turned away here.
bool Wants(const OrderListComponent& list, const std::string& id) {
    return list.HasOrder(id) && list.CanAddOrder(id);
}

/// Whether the entity has this kind of HUD, and stands where it may show it.
bool Offers(const Ref<GameEntity>& entity, std::string SceneObjectHUDData::*hud) {
    // The member pointer chooses which HUD id is checked, so one test serves both the tap and the
    // long press. An empty id means the object has no HUD of that kind. The null check comes
    // first, so callers may pass the result of a pick that hit nothing.
    return entity && entity->hasObjectHUD() && !(*entity->objectHUD().HudsData.*hud).empty() &&
           !Occupants::HasLockedPivot(*entity);
}

void Flash(const Ref<GameEntity>& entity) {
    if (entity->hasView()) {
        GameUtils::Flash2D(entity, FlashSeconds);
    }
}

}  // namespace

void ObjectSelectorHUDSystem::Initialize() {
    isOnUI = false;
    touchedSelected = nullptr;
    holdSelected = nullptr;
    // The drag, order and merge events have their own branches in Receive. The creation events
    // fall through to its last branch, which gives the new entity its idle HUD.
    for (const char* eventId :
         {Constants::EVENT_ENTITY_START_DRAG, Constants::EVENT_GAME_GRID_ENTITY_CREATION,
          Constants::EVENT_GAME_OFF_GRID_ENTITY_CREATION, Constants::EVENT_ZONE_ENTITY_CREATION,
          Constants::EVENT_CREW_ENTITY_CREATION, Constants::EVENT_ENTITY_END_DRAG, Constants::EVENT_ENTITY_CANCEL_DRAG,
          Constants::EVENT_ENTITY_ORDER_USE, Constants::EVENT_ENTITY_MERGE}) {
        EventDispatcherService<Ref<GameEntity>>::Subscribe(this, eventId);
    }
}

void ObjectSelectorHUDSystem::TearDown() {
    EventDispatcherService<Ref<GameEntity>>::Unsubscribe(this);
}

void ObjectSelectorHUDSystem::Receive(const std::string& eventId, const Ref<GameEntity>& entity) {
    if (!entity) {
        return;
    }
    if (eventId == Constants::EVENT_ENTITY_START_DRAG) {
        // Must come before the drop HUDs are shown: it sets every object back to idle and would
        // wipe them.
        Deselect();
        ShowDropHUDForOrderList(entity);
    } else if (eventId == Constants::EVENT_ENTITY_END_DRAG || eventId == Constants::EVENT_ENTITY_CANCEL_DRAG) {
        // A piece that goes back to its cell, as after a drop on a button, is no longer offered to anyone either.
        Deselect();
    } else if (eventId == Constants::EVENT_ENTITY_ORDER_USE || eventId == Constants::EVENT_ENTITY_MERGE) {
        // The default argument spares the object that was tapped last, so its open card survives
        // an order or a merge elsewhere.
        ResetHUDForAllEntities();
    } else {
        ShowIdleHUDForEntity(entity);
    }
}

bool ObjectSelectorHUDSystem::HandleTouchDown(Vector3 screenPos) {
    isOnUI = GestureService::IsOnUI();
    pressedBadgeOwner = isOnUI ? nullptr : picker.BadgeOwnerAt(screenPos, nullptr);
    return false;
}

bool ObjectSelectorHUDSystem::HandleDragStart(Vector3 screenPos) {
    // A finger that comes down on open water or ground and moves pans the view: the card of what was tapped would ride
    // off with its object, over the buttons at the edge of the screen, so it is put away as a tap there would put it.
    // A drag that picks up a piece puts the cards away by itself, and shows where the piece may go.
    if (isOnUI || lockSelection || pressedBadgeOwner || picker.TappedAt(screenPos) || !DragsPanTheCamera()) {
        // Leaves the selection alone when the finger began on the UI, on a badge or on an object,
        // or when drags don't pan here.
        return false;
    }
    Deselect();
    return false;
}

bool ObjectSelectorHUDSystem::DragsPanTheCamera() const {
    const Ref<LevelDetailsData> level =
        dataProvider->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    // A level without details counts as one where drags don't pan.
    return level && (level->isIsland || level->isShip || level->isTavern);
}

bool ObjectSelectorHUDSystem::HandleTouchUp(Vector3 screenPos) {
    // Both exchanges clear what the touch down recorded, so nothing leaks into the next gesture.
    // The badge owner is taken before the early return for the same reason.
    const Ref<GameEntity> pressed = std::exchange(pressedBadgeOwner, nullptr);
    if (std::exchange(isOnUI, false) || lockSelection) {
        return false;
    }
    const Ref<GameEntity> entity = pressed ? pressed : picker.TappedAt(screenPos);
    // Set before the reset, which then skips this object: its current HUD is replaced directly by
    // the selected one instead of passing through idle. Clearing holdSelected beforehand lets an
    // earlier long-press HUD go back to idle. A tap on nothing leaves both null, so every card
    // closes.
    touchedSelected = entity;
    holdSelected = nullptr;
    ResetHUDForAllEntities();
    if (!entity) {
        return false;
    }
    EventDispatcherService<Ref<GameEntity>>::Dispatch(Constants::EVENT_TOUCH_SELECTED_GAME_ENTITY, entity);
    // An object in the middle of a tween is still recorded and announced as touched, but opens no
    // card.
    if (!entity->isTweening) {
        ShowSelectedHUDForEntity(entity);
    }
    return false;
}

bool ObjectSelectorHUDSystem::HandleDragCancel(Vector3 /*screenPos*/) {
    isOnUI = false;
    Deselect();
    return false;
}

bool ObjectSelectorHUDSystem::HandleTouchHoldStart(Vector3 screenPos, float /*holdTime*/) {
    if (!IsHoldAllowed()) {
        return false;
    }
    touchedSelected = picker.TappedAt(screenPos);
    // Puts up the HUD that HandleTouchHold then fills. A press on nothing fails the test and
    // assigns none.
    if (Offers(touchedSelected, &SceneObjectHUDData::holdSelectHUD)) {
        hudService->AssignHUD(Constants::HUD_TOUCH_HOLD, touchedSelected);
    }
    return false;
}

bool ObjectSelectorHUDSystem::HandleTouchHold(Vector3 /*screenPos*/, float holdTime) {
    // Checked on every call, as the lock or the object's state may change during the press. It
    // also makes the hold complete only once: CompleteHold clears touchedSelected, and later calls
    // for the same press stop here.
    if (!IsHoldAllowed() || !Offers(touchedSelected, &SceneObjectHUDData::holdSelectHUD)) {
        return false;
    }
    const float needed = dataProvider->GetGameConfig()->holdSelectElapseTime;
    // The comparison is strict, so the ring can reach exactly 1 before the hold completes. With
    // 0.8 needed, a hold time of 0.2 fills a quarter, 0.8 fills it all, and the next longer time
    // completes it.
    if (holdTime > needed) {
        CompleteHold();
    } else if (const auto ring = HandleCast<TapHoldHUD>(hudService->GetHUD(touchedSelected))) {
        // Reached only if the object's current HUD really is a TapHoldHUD; any other kind is left
        // as it is.
        ring->SetFillPercentage(holdTime / needed);
    }
    return false;
}

bool ObjectSelectorHUDSystem::HandleTouchHoldEnd(Vector3 /*screenPos*/, float /*holdTime*/) {
    // The order matters. The reset runs while holdSelected is still set, so the HUD of a completed
    // hold stays up after the finger lifts. Clearing the field afterwards lets the next reset
    // close it. An unfinished hold has only touchedSelected, which is cleared first, so its ring
    // goes away.
    if (IsHoldAllowed()) {
        touchedSelected = nullptr;
        ResetHUDForAllEntities();
        holdSelected = nullptr;
    }
    // Cleared last, because IsHoldAllowed above reads it.
    isOnUI = false;
    return false;
}

bool ObjectSelectorHUDSystem::IsHoldAllowed() const {
    const int level = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
    return !isOnUI && !lockSelection &&
           static_cast<float>(level) >= dataProvider->GetGameConfig()->holdSelectUnlockLevel;
}

void ObjectSelectorHUDSystem::CompleteHold() {
    // Runs while touchedSelected still names the pressed object, so that one is skipped and its
    // ring is replaced directly below. The caller has already checked with Offers that it isn't
    // null and has a hold HUD.
    ResetHUDForAllEntities();
    const Ref<GameEntity> entity = std::exchange(touchedSelected, nullptr);
    // A copy, so the ids are still at hand for the tutorial after the HUD has been shown.
    const ObjectDataComponent object = entity->objectData();
    holdSelected = entity;
    ShowInFront(entity->objectHUD().HudsData->holdSelectHUD, entity);
    tutorialService->Notify("tapHoldSelect?" + object.objectId);
    tutorialService->Notify("tapHoldSelecType?" + object.typeId);
    if (entity->hasGrid()) {
        Flash(entity);
    }
}

void ObjectSelectorHUDSystem::Deselect() {
    // With both fields null the reset has no exceptions left. Clearing them after it would leave
    // their HUDs standing.
    touchedSelected = nullptr;
    holdSelected = nullptr;
    ResetHUDForAllEntities();
}

void ObjectSelectorHUDSystem::ShowIdleHUDForEntity(Ref<GameEntity> entity) {
    if (!entity || !entity->hasObjectHUD()) {
        return;
    }
    const std::string& hudId = entity->objectHUD().HudsData->idleHUD;
    // A settled order list loses its HUD even if the data names an idle one.
    if (hudId.empty() || (entity->hasOrderList() && IsSettled(entity->orderList()))) {
        hudService->RemoveHUD(entity);
    } else {
        hudService->AssignHUD(hudId, entity);
    }
}

void ObjectSelectorHUDSystem::ShowSelectedHUDForEntity(Ref<GameEntity> entity, bool moveCamera, bool forceMoveCamera) {
    if (!Offers(entity, &SceneObjectHUDData::selectedHUD) || !entity->objectHUD().CanShowSelected) {
        return;
    }
    // The HUD data and the object's ids are held locally, since showing the HUD may use up the
    // entity that they come from.
    const Ref<SceneObjectHUDData> huds = entity->objectHUD().HudsData;
    const ObjectDataComponent object = entity->objectData();
    ErrorReporting::RecordKey("active_selected_hud_id", huds->selectedHUD);
    TaskEvents::Dispatch(TaskType::OpenContextUI, huds->selectedHUD);
    TaskEvents::Dispatch(TaskType::OpenContextUIObject, object.objectId);
    TaskEvents::Dispatch(TaskType::OpenContextUIType, object.typeId);
    ShowInFront(huds->selectedHUD, entity);
    // Some HUDs act as soon as they are shown, and may use the object up.
    if (!entity->hasView()) {
        return;
    }
    if (huds->animateSelection) {
        // Ends a tween that is still running, so the wobble starts on its own.
        entity->CancelTween();
        Squash(*entity);
    }
    Flash(entity);
    // Forcing overrides the object's data. Without it, the camera moves only if both the caller
    // and the data ask for it: moveCamera true with centerCameraOnSelect false stays put.
    const bool movesCamera = forceMoveCamera || (moveCamera && huds->centerCameraOnSelect);
    // No flash on arrival, as the object has already flashed above.
    FocusOnObject(entity, movesCamera, /*flash=*/false, CameraSeconds);
    // Waits out the camera move as well, because the check compares screen positions: 0.5 + 0.1 =
    // 0.6 seconds with a move, 0.1 without.
    GameUtils::DelayedCall(
        this, (movesCamera ? CameraSeconds : 0) + CardLayoutSeconds, [this, entity] { KeepClearOfTheFoot(entity); },
        /*ignoreTimeScale=*/true);
}

void ObjectSelectorHUDSystem::KeepClearOfTheFoot(const Ref<GameEntity>& entity) {
    // Only objects on an island's grid: at sea the foot shows no card.
    const Handle<Camera> camera = cameraService->activeCamera();
    // The call arrives late, so another object may have been tapped, or this one may have lost its
    // view or grid in the meantime.
    if (entity != touchedSelected || !entity->hasView() || !entity->hasGrid() || !camera || !guiService->HudLayer) {
        return;
    }
    const Handle<Node> foot = guiService->HudLayer->FindDescendant("information_ui");
    if (!foot || !foot->ActiveInHierarchy()) {
        return;
    }
    // The object with the ground it stands on.
    Rect object = HUD_Service::DrawnRect(*entity, *camera);
    // Grows the rectangle by each occupied cell. Empty rectangles are passed over on either side,
    // so one that isn't drawn can't distort the union.
    for (const Ref<GameEntity>& cell : entity->grid().cells) {
        const Rect ground = HUD_Service::DrawnRect(*cell, *camera);
        object = object.IsEmpty() ? ground : ground.IsEmpty() ? object : object.Union(ground);
    }
    // The card at the foot only names the object again, which its own card does over it: where the object lies
    // under the card at the foot, that card steps aside until the next tap. The camera stays where the player put it.
    if (!object.IsEmpty() && object.Overlaps(Widgets::OutlineOf(*foot).drawn)) {
        foot->SetActive(false);
    }
}

void ObjectSelectorHUDSystem::ShowInFront(const std::string& hudId, const Ref<GameEntity>& entity) {
    // AssignHUD may yield no HUD, and then there is nothing to raise. As last sibling, the card is
    // drawn over the others under the same parent.
    if (const Handle<HUD_Object> hud = hudService->AssignHUD(hudId, entity)) {
        hud->GetNode().SetAsLastSibling();
    }
}

void ObjectSelectorHUDSystem::ResetHUDForAllEntities(bool includeTouched) {
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(GameMatcher::ObjectHUD)) {
        // includeTouched lifts the exemption only for the tapped object; the held one is skipped
        // either way.
        if (entity != holdSelected && (includeTouched || entity != touchedSelected)) {
            ShowIdleHUDForEntity(entity);
        }
    }
}

void ObjectSelectorHUDSystem::ShowDropHUDForOrderList(const Ref<GameEntity>& order) {
    constexpr Matcher Orders = GameMatcher::AllOf(GameMatcher::OrderList, GameMatcher::ObjectHUD);
    for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(Orders)) {
        // Passes over the carried piece itself, which may have an order list of its own, and lists
        // that aren't in the Order state. Those keep the idle HUD they got from Deselect.
        if (entity == order || !entity->hasOrderList() || entity->orderList().currentState != OrderListState::Order) {
            continue;
        }
        const OrderListComponent& list = entity->orderList();
        const Ref<SceneObjectHUDData> huds = entity->objectHUD().HudsData;
        // A list may ask for one particular object or for any of a type, so either id will do. The
        // order system must also find the list open to this piece.
        const bool takesIt = (Wants(list, order->objectId()) || Wants(list, order->typeId())) &&
                             orderListSystem->IsOpenTo(*list.data, *order);
        if (takesIt && !huds->orderListDropHUD.empty()) {
            hudService->AssignHUD(huds->orderListDropHUD, entity);
        } else if (!huds->orderListDenyHUD.empty()) {
            hudService->AssignHUD(huds->orderListDenyHUD, entity);
        }
    }
}

void ObjectSelectorHUDSystem::FocusOnObject(const Ref<GameEntity>& entity, bool moveCamera, bool flash, float delay) {
    const Vector3 offset = entity->hasObjectHUD() ? Vector3(entity->objectHUD().HudsData->cameraOffset) : Vector3::Zero;
    MoveCamera(entity, offset, moveCamera, flash, delay);
}

void ObjectSelectorHUDSystem::FocusOnObject(const Ref<GameEntity>& entity, Vector3 cameraOffset, bool moveCamera,
                                            bool flash, float delay) {
    MoveCamera(entity, cameraOffset, moveCamera, flash, delay);
}

void ObjectSelectorHUDSystem::MoveCamera(const Ref<GameEntity>& entity, Vector3 cameraOffset, bool moveCamera,
                                         bool flash, float delay) {
    // Without a move there is no arrival to wait for: the flash comes at once, delay is ignored
    // and isTweening isn't touched.
    if (!moveCamera) {
        if (flash) {
            Flash(entity);
        }
        return;
    }
    // Takes x and z from the object and keeps the camera's own height. A pivot of (4, 1, 6) with
    // an offset of (0, 0, -2) and a camera at height 10 gives (4, 10, 4).
    cameraService->LerpPosition((entity->HUDPivot() + cameraOffset).WithY(cameraService->position().y), delay);
    cameraService->isTweening = true;
    const auto onArrival = [this, entity, flash] {
        if (flash) {
            Flash(entity);
        }
        cameraService->isTweening = false;
    };
    GameUtils::DelayedCall(this, delay, onArrival, /*ignoreTimeScale=*/true);
}

void ObjectSelectorHUDSystem::DeleteSelectedEntity(Ref<GameEntity> entity) {
    // An object that has no selected HUD, or whose pivot is locked, is not deleted.
    if (!Offers(entity, &SceneObjectHUDData::selectedHUD)) {
        return;
    }
    // Detached before it is destroyed, while the entity still has the grid component that ties it
    // to its cells.
    if (entity->hasGrid()) {
        gridService->DeAttach(entity);
    }
    entity->Destroy();
}

}  // namespace brinehold
