/*
 * Decides what the cloud over the premium land shows: nothing more while a purchase waits to be
 * handed over, a banner while the player's level is too low, or the store panel once it is
 * reached. Selecting the cloud runs PremiumLandHUD::Setup, which falls back to the idle HUD when
 * levels are still to go. The idle HUD's button leads back to the selected HUD, so the two hand
 * the same entity to each other.
 */
#include "island_hud/objects/PremiumLandHUDs.h"

#include <string>

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/ScreenIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/shop/PremiumItemShopData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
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
#include "ui/panel_ids/premium_land_panel.h"

namespace brinehold {

REGISTER_SCRIPT(PremiumLandHUD);
REGISTER_SCRIPT(PremiumLandIdleHUD);

// Looks for the offer's bundle id among the purchases whose reward is still pending. Without offer
// data it returns false, and the HUDs carry on as if nothing had been bought.
bool PremiumLandPurchase::IsPurchasePending() const {
    const Ref<PremiumItemShopData> offer = dataProvider->GetPremiumItemShopData(Constants::PREMIUM_LAND_OBJECT_ID);
    return offer &&
           Lists::Contains(runtimePlayerDataService->GetRuntimePlayerData()->pendingRewardPurchasedPremiumItems,
                           offer->bundleId);
}

void PremiumLandHUD::Setup(const std::string& hudId, const Ref<GameEntity>& owner) {
    HUD_Object::Setup(hudId, owner);
    if (IsPurchasePending() || !IsOnCloud()) {
        return;
    }
    // With 2 levels to go the banner returns instead of the offer; at 0 or below the code goes on
    // to the store.
    if (LevelsToGo() > 0) {
        objectSelectorHUDSystem->ShowIdleHUDForEntity(entity);
        return;
    }
    AnalyticTracker::TrackStoreFunnel("PremiumLand", "storeOpen", "", "PremiumLandHUD", "", "");
    if (const auto offer = guiService->GetPanelView<PremiumLandViewPresenter>(Constants::PANEL_ID_PREMIUM_LAND_PANEL)) {
        // The panel is set up before the GUI state switches to it.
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
    // Leaves before the banner is shown or the event subscribed, as land already paid for needs no
    // offer.
    if (IsPurchasePending()) {
        hudService->RemoveHUD(entity);
        return;
    }
    ShowBanner();
    // A loaded level can change the lock, so the event leads through Receive to UpdateLockState.
    // CleanUp ends the subscription.
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
}

void PremiumLandIdleHUD::CleanUp() {
    CloudLevelBannerHUD::CleanUp();
    EventDispatcherService<std::string>::Unsubscribe(this);
}

void PremiumLandIdleHUD::UpdateLockState() {
    if (!IsOnCloud()) {
        return;
    }
    CloudLevelBannerHUD::UpdateLockState();
    // The background is a separate entity that may not be in the scene, hence the check before its
    // view is set to match the lock.
    if (const Ref<GameEntity> land =
            sceneSystem->GetEntityWithObjectId(std::string(Constants::PREMIUM_LAND_BACKGROUND_OBJECT_ID))) {
        FactorySteps::SetViewState(*land, "Locked");
    }
}

}  // namespace brinehold
