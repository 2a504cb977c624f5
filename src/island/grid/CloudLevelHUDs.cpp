/*
 * Compares the level that lifts a group of clouds with the captain's present one and switches the
 * banner's signs to match. ShowBanner writes the text and subscribes; from then on a level-up
 * event or the tutorial's message leads back to UpdateLockState, until CleanUp ends both
 * subscriptions. The levels to go are not stored but worked out afresh at each update.
 */
#include "island/grid/CloudLevelHUDs.h"

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "commands/logic/IGameServices.h"
#include "data/records/island/CloudData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

namespace {

/// A banner that is this many levels away stays hidden.
constexpr int OutOfSight = 3;

}  // namespace

bool CloudLevelHUD::IsOnCloud() const {
    return entity && entity->hasCloud();
}

// Reads the cloud without a check, so a caller must first have seen IsOnCloud return true.
int CloudLevelHUD::LevelsToGo() const {
    const int pirateLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
    return entity->cloud().data->unlockAtShipLevel - pirateLevel;
}

void CloudLevelBannerHUD::ShowBanner() {
    if (IsOnCloud()) {
        requiredLevel->SetText(std::to_string(entity->cloud().data->unlockAtShipLevel));
        UpdateLockState();
    }
    EventDispatcherService<int>::Subscribe(this, Constants::EVENT_PIRATE_LEVEL_UP);
    services->MessageBrokerService().Subscribe(this, &CloudLevelBannerHUD::OnToggleCloudBannerHudTutorialEvent);
}

void CloudLevelBannerHUD::CleanUp() {
    HUD_Object::CleanUp();
    EventDispatcherService<int>::Unsubscribe(this);
    services->MessageBrokerService().UnsubscribeAll(this);
}

void CloudLevelBannerHUD::Receive(const std::string& eventId, const int& /*value*/) {
    if (eventId == Constants::EVENT_PIRATE_LEVEL_UP) {
        UpdateLockState();
    }
}

void CloudLevelBannerHUD::UpdateLockState() {
    if (!IsOnCloud()) {
        return;
    }
    // For clouds that lift at level 7, level 4 leaves 3 to go and hides all three parts, level 5
    // leaves 2 and shows the padlock, and level 7 leaves 0 and shows the open sign instead.
    const int levelsToGo = LevelsToGo();
    const bool isNear = levelsToGo < OutOfSight;
    locked->SetActive(isNear && levelsToGo > 0);
    unlocked->SetActive(levelsToGo <= 0);
    confirmButton->SetActive(isNear);
}

void CloudLevelBannerHUD::OnToggleCloudBannerHudTutorialEvent(const ToggleCloudBannerHudTutorialEvent& e) {
    if (e.IsEnabled) {
        UpdateLockState();
        return;
    }
    locked->SetActive(false);
    unlocked->SetActive(false);
}

}  // namespace brinehold
