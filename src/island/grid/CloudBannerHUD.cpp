#include "island/grid/CloudBannerHUD.h"

#include "app/base/Constants.h"
#include "app/base/messages/MessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "commands/logic/IGameServices.h"
#include "data/records/island/CloudData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "island/grid/GridCloudSystem.h"
#include "island/grid/SceneSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"

namespace brinehold {

REGISTER_SCRIPT(CloudBannerHUD);

namespace {

/// A banner that is this many levels away stays hidden.
constexpr int OutOfSight = 3;

}  // namespace

void CloudBannerHUD::Awake() {
    HUD_Object::Awake();
    confirmButton->onClick.Add(this, [this] { OnConfirmButton(); });
}

void CloudBannerHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    if (IsOnCloud()) {
        requiredLevel->SetText(std::to_string(entity->cloud().data->unlockAtShipLevel));
        UpdateLockState();
    }
    EventDispatcherService<int>::Subscribe(this, Constants::EVENT_PIRATE_LEVEL_UP);
    services->MessageBrokerService().Subscribe(this, &CloudBannerHUD::OnToggleCloudBannerHudTutorialEvent);
}

void CloudBannerHUD::CleanUp() {
    HUD_Object::CleanUp();
    EventDispatcherService<int>::Unsubscribe(this);
    services->MessageBrokerService().UnsubscribeAll(this);
}

void CloudBannerHUD::Receive(const std::string& eventId, const int& /*value*/) {
    if (eventId == Constants::EVENT_PIRATE_LEVEL_UP) {
        UpdateLockState();
    }
}

bool CloudBannerHUD::IsOnCloud() const {
    return entity && entity->hasCloud();
}

int CloudBannerHUD::LevelsToGo() const {
    const int pirateLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
    return entity->cloud().data->unlockAtShipLevel - pirateLevel;
}

void CloudBannerHUD::UpdateLockState() {
    if (!IsOnCloud()) {
        return;
    }
    const int levelsToGo = LevelsToGo();
    const bool isNear = levelsToGo < OutOfSight;
    locked->SetActive(isNear && levelsToGo > 0);
    unlocked->SetActive(levelsToGo <= 0);
    confirmButton->GetNode().SetActive(isNear);
}

void CloudBannerHUD::OnConfirmButton() {
    if (!IsOnCloud()) {
        return;
    }
    if (LevelsToGo() > 0) {
        const Ref<GameEntity> ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
        objectSelectorHudSystem->ShowSelectedHUDForEntity(ship, /*moveCamera=*/true, /*forceMoveCamera=*/true);
        return;
    }
    const Ref<CloudData> data = entity->cloud().data;
    cloudSystem->TryUnlockCloud(data->groupTag, data->levelId, /*forced=*/false);
}

void CloudBannerHUD::OnToggleCloudBannerHudTutorialEvent(const ToggleCloudBannerHudTutorialEvent& e) {
    if (e.IsEnabled) {
        UpdateLockState();
        return;
    }
    locked->SetActive(false);
    unlocked->SetActive(false);
}

}  // namespace brinehold
