#include "island_hud/objects/PremiumLandHUDs.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "app/base/Constants.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/island/CloudData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/shop/PremiumItemShopData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/factory/FactorySteps.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/core/Lists.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "store/premium_land/PremiumLandViewPresenter.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

REGISTER_SCRIPT(PremiumLandHUD);
REGISTER_SCRIPT(PremiumLandIdleHUD);

namespace {

/// A banner that is this many levels away stays hidden.
constexpr int OutOfSight = 3;

}  // namespace

bool BasePremiumLandHUD::IsPurchasePending() const {
    const Ref<PremiumItemShopData> offer = dataProvider->GetPremiumItemShopData(Constants::PREMIUM_LAND_OBJECT_ID);
    return offer &&
           Lists::Contains(runtimePlayerDataService->GetRuntimePlayerData()->pendingRewardPurchasedPremiumItems,
                           offer->bundleId);
}

bool BasePremiumLandHUD::IsOnCloud() const {
    return entity && entity->hasCloud();
}

int BasePremiumLandHUD::LevelsToGo() const {
    return entity->cloud().data->unlockAtShipLevel -
           runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
}

void PremiumLandHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    if (IsPurchasePending() || !IsOnCloud()) {
        return;
    }
    if (LevelsToGo() > 0) {
        objectSelectorHUDSystem->ShowIdleHUDForEntity(entity);
        return;
    }
    AnalyticTracker::TrackStoreFunnel("PremiumLand", "storeOpen", "", "PremiumLandHUD", "", "");
    if (const auto offer = guiService->GetPanelView<PremiumLandViewPresenter>(Constants::PANEL_ID_PREMIUM_LAND_PANEL)) {
        offer->Setup();
        guiService->ChangeState(Constants::GUI_STATE_ID_PREMIUM_LAND_PANEL);
    }
}

void PremiumLandIdleHUD::Awake() {
    HUD_Object::Awake();
    confirmButton->onClick.Add(this, [this] { objectSelectorHUDSystem->ShowSelectedHUDForEntity(entity); });
}

void PremiumLandIdleHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    if (IsPurchasePending()) {
        hudService->RemoveHUD(entity);
        return;
    }
    if (IsOnCloud()) {
        requiredLevel->SetText(std::to_string(entity->cloud().data->unlockAtShipLevel));
        UpdateLockState();
    }
    services->MessageBrokerService().Subscribe(this, &PremiumLandIdleHUD::OnToggleCloudBannerHudTutorialEvent);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
    EventDispatcherService<int>::Subscribe(this, Constants::EVENT_PIRATE_LEVEL_UP);
}

void PremiumLandIdleHUD::CleanUp() {
    HUD_Object::CleanUp();
    services->MessageBrokerService().UnsubscribeAll(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<int>::Unsubscribe(this);
}

void PremiumLandIdleHUD::UpdateLockState() {
    if (!IsOnCloud()) {
        return;
    }
    const int levelsToGo = LevelsToGo();
    const bool isNear = levelsToGo < OutOfSight;
    locked->SetActive(isNear && levelsToGo > 0);
    unlocked->SetActive(levelsToGo <= 0);
    confirmButton->SetActive(isNear);
    if (const Ref<GameEntity> land =
            sceneSystem->GetEntityWithObjectId(std::string(Constants::PREMIUM_LAND_BACKGROUND_OBJECT_ID))) {
        FactorySteps::SetViewState(*land, "Locked");
    }
}

void PremiumLandIdleHUD::OnToggleCloudBannerHudTutorialEvent(const ToggleCloudBannerHudTutorialEvent& message) {
    if (message.IsEnabled) {
        UpdateLockState();
        return;
    }
    locked->SetActive(false);
    unlocked->SetActive(false);
}

}  // namespace brinehold
