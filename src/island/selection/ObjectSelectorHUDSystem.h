#pragma once

#include <string>

#include "app/base/events/EventDispatcherService.h"
#include "app/base/gestures/GestureHandlers.h"
#include "island/grid/GridPicker.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CameraService;
class DataProviderSystem;
class GameEntity;
class GridService;
class GUIService;
class HUD_Service;
class OrderListSystem;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class TutorialService;

/// Decides which of its HUDs each object shows: the idle one, the selected one after a tap, the drop or deny one while
/// something is carried, or the one for a long press. It serves islands and the sea, and consumes no gesture.
class ObjectSelectorHUDSystem : public IInitializeSystem,
                                public ITearDownSystem,
                                public ITouchHandler,
                                public IDragHandler,
                                public ITouchHoldHandler,
                                public IEventListener<Ref<GameEntity>> {
public:
    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& entity) override;

    bool HandleTouchDown(Vector3 screenPos) override;
    bool HandleTouchUp(Vector3 screenPos) override;
    bool HandleDoubleTouch(Vector3 screenPos) override { return HandleTouchUp(screenPos); }
    bool HandleDragStart(Vector3 screenPos) override;
    bool HandleDrag(Vector3) override { return false; }
    bool HandleDragEnd(Vector3) override { return false; }
    bool HandleDragCancel(Vector3 screenPos) override;
    bool HandleTouchHoldStart(Vector3 screenPos, float holdTime) override;
    bool HandleTouchHold(Vector3 screenPos, float holdTime) override;
    bool HandleTouchHoldEnd(Vector3 screenPos, float holdTime) override;

    /// Set by the tutorial: taps and holds leave the selection as it is.
    bool lockSelection = false;

    // Entities are taken by value, as a HUD may pass its own and is then removed.
    void ShowIdleHUDForEntity(Ref<GameEntity> entity);
    /// `moveCamera` counts only for objects whose HUD data asks to be centred.
    void ShowSelectedHUDForEntity(Ref<GameEntity> entity, bool moveCamera = true, bool forceMoveCamera = false);
    /// Back to the idle HUDs, except for the object under a long press and perhaps the one that was tapped last.
    void ResetHUDForAllEntities(bool includeTouched = false);
    /// `order` is the carried object.
    void ShowDropHUDForOrderList(const Ref<GameEntity>& order);

    /// With the offset of the object's HUD data. `delay` is how long the camera takes; the flash follows that.
    void FocusOnObject(const Ref<GameEntity>& entity, bool moveCamera, bool flash, float delay);
    void FocusOnObject(const Ref<GameEntity>& entity, Vector3 cameraOffset, bool moveCamera, bool flash, float delay);
    void MoveCamera(const Ref<GameEntity>& entity, Vector3 cameraOffset, bool moveCamera, bool flash, float delay);

    void DeleteSelectedEntity(Ref<GameEntity> entity);
    /// Nothing is selected or held any more, and every object shows its idle HUD.
    void Deselect();

private:
    void ShowInFront(const std::string& hudId, const Ref<GameEntity>& entity);
    bool IsHoldAllowed() const;
    /// Whether a drag over open ground moves the camera here, as on an island or a deck, rather than steering a ship.
    bool DragsPanTheCamera() const;
    void CompleteHold();
    /// Once a card hangs over the tapped object, the object card at the foot of the screen steps aside where the
    /// object lies under it.
    void KeepClearOfTheFoot(const Ref<GameEntity>& entity);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<TutorialService> tutorialService;
    Injected<OrderListSystem> orderListSystem;
    Injected<CameraService> cameraService;
    Injected<GridService> gridService;
    Injected<HUD_Service> hudService;
    Injected<GUIService> guiService;
    GridPicker picker;

    bool isOnUI = false;
    /// The object whose badge the finger came down on, which the tap selects, as it does for the tap's command.
    Ref<GameEntity> pressedBadgeOwner;
    /// What was tapped last, or is being pressed.
    Ref<GameEntity> touchedSelected;
    /// What has been pressed for long enough.
    Ref<GameEntity> holdSelected;
};

}  // namespace brinehold
