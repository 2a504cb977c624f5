#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "island/grid/CloudLevelHUDs.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class HUD_Service;
class ObjectSelectorHUDSystem;
class RuntimePlayerDataService;
class SceneSystem;

/// What the two HUDs of the cloud over the premium land need to know besides the cloud's level.
class PremiumLandPurchase {
protected:
    /// Paid for, but not handed over yet.
    bool IsPurchasePending() const;

private:
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DataProviderSystem> dataProvider;
};

/// Shows nothing itself: selecting the cloud opens the offer, once the player's level allows.
class PremiumLandHUD : public CloudLevelHUD, private PremiumLandPurchase {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;

private:
    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<GUIService> guiService;
};

/// The banner that names the level from which the land is for sale, once that is near.
class PremiumLandIdleHUD : public CloudLevelBannerHUD, public IEventListener<std::string>, private PremiumLandPurchase {
public:
    using CloudLevelBannerHUD::Receive;

    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void Receive(const std::string& /*eventId*/, const std::string& /*levelId*/) override { UpdateLockState(); }

    void UpdateLockState() override;

private:
    void Awake() override;

    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<SceneSystem> sceneSystem;
    Injected<HUD_Service> hudService;
};

}  // namespace brinehold
