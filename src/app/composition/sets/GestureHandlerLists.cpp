/*
 * Builds the ordered lists of handlers that a GestureService offers gestures to, one arrangement
 * for levels and one for zones. The handlers are resolved, not created, so they are the same
 * objects that the system sets run, and input lands in the state that those systems work on.
 * Within each list, the order of the Add calls decides who is offered a gesture first.
 */
#include "app/base/Installers.h"
#include "app/base/gestures/GestureHandlers.h"
#include "app/base/gestures/GestureService.h"
#include "app/composition/sets/SystemSets.h"
#include "entities/cameras/PinchSystem.h"
#include "island/crew/CrewControlSystem.h"
#include "island/dragging/DragSystem.h"
#include "island/merging/GridHighlightSystem.h"
#include "island/merging/MergeSystem.h"
#include "island/merging/MergeThreeHighlightSystem.h"
#include "island/merging/MergeThreeSystem.h"
#include "island/orders/OrderListSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "island/selection/TapCommandSystem.h"
#include "sea/steering/PlayerShipControlSystem.h"

namespace brinehold {

namespace {

// The flag has to match the one given to SetupLevelSystems, which picks its highlight system the
// same way. With different flags, the object that receives the drags would not be the one that
// runs in the level set.
Ref<IDragHandler> HighlightHandler(bool mergeThreeEnabled) {
    if (mergeThreeEnabled) {
        return GameSystemInstaller::Resolve<MergeThreeHighlightSystem>();
    }
    return GameSystemInstaller::Resolve<GridHighlightSystem>();
}

// Switches on the same flag as HighlightHandler, so that the highlight and the merge always belong
// to the same merge rule.
Ref<IDragHandler> MergeHandler(bool mergeThreeEnabled) {
    if (mergeThreeEnabled) {
        return GameSystemInstaller::Resolve<MergeThreeSystem>();
    }
    return GameSystemInstaller::Resolve<MergeSystem>();
}

}  // namespace

void SetupLevelGestures(GestureService& gestures, bool mergeThreeEnabled) {
    gestures.AddPinchHandler(GameSystemInstaller::Resolve<PinchSystem>());

    // The plain drag comes last, so that filling an order or merging can take a drop first.
    gestures.AddDragHandler(GameSystemInstaller::Resolve<CrewControlSystem>());
    gestures.AddDragHandler(GameSystemInstaller::Resolve<ObjectSelectorHUDSystem>());
    gestures.AddDragHandler(HighlightHandler(mergeThreeEnabled));
    gestures.AddDragHandler(GameSystemInstaller::Resolve<OrderListSystem>());
    gestures.AddDragHandler(MergeHandler(mergeThreeEnabled));
    gestures.AddDragHandler(GameSystemInstaller::Resolve<DragSystem>());

    // Taps have their own order: TapCommandSystem comes last here, after the selector, whereas in
    // a zone it comes before the selector.
    gestures.AddTouchHandler(GameSystemInstaller::Resolve<CrewControlSystem>());
    gestures.AddTouchHandler(GameSystemInstaller::Resolve<ObjectSelectorHUDSystem>());
    gestures.AddTouchHandler(GameSystemInstaller::Resolve<DragSystem>());
    gestures.AddTouchHandler(GameSystemInstaller::Resolve<TapCommandSystem>());

    gestures.AddTouchHoldHandler(GameSystemInstaller::Resolve<ObjectSelectorHUDSystem>());
}

// Zones register no pinch or touch-hold handlers, and the ship control takes the place at the end
// of the drag list that DragSystem has in a level.
void SetupZoneGestures(GestureService& gestures) {
    gestures.AddDragHandler(GameSystemInstaller::Resolve<ObjectSelectorHUDSystem>());
    gestures.AddDragHandler(GameSystemInstaller::Resolve<PlayerShipControlSystem>());

    gestures.AddTouchHandler(GameSystemInstaller::Resolve<TapCommandSystem>());
    gestures.AddTouchHandler(GameSystemInstaller::Resolve<ObjectSelectorHUDSystem>());
}

}  // namespace brinehold
