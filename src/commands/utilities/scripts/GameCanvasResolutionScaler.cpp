/*
 * Subscribes on waking, chooses how the canvas scales when the event for a completed start
 * arrives, and unsubscribes when destroyed.
 */
#include "commands/utilities/scripts/GameCanvasResolutionScaler.h"

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "entities/cameras/CameraService.h"
#include "platform/render/world/Camera.h"
#include "platform/widgets/Canvas.h"

namespace brinehold {

REGISTER_SCRIPT(GameCanvasResolutionScaler);

namespace {

constexpr float WidestNarrowAspect = 1.5f;

}  // namespace

void GameCanvasResolutionScaler::Awake() {
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_START_GAME_COMPLETED);
}

void GameCanvasResolutionScaler::OnDestroy() {
    EventDispatcherService<>::Unsubscribe(this);
}

void GameCanvasResolutionScaler::Receive(const std::string& eventId) {
    if (eventId == Constants::EVENT_START_GAME_COMPLETED && isActive) {
        // The camera is asked only now, after the start has completed. An aspect of 16:9, about
        // 1.78, gives 1; 4:3, about 1.33, gives 0, and so does exactly 1.5.
        GetScript<Canvas>()->SetMatchWidthOrHeight(cameraService->activeCamera()->Aspect() > WidestNarrowAspect ? 1
                                                                                                                : 0);
    }
}

}  // namespace brinehold
