#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class GUIService;
class HUD_Service;
class IGameServices;
class ObjectSelectorHUDSystem;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SceneSystem;
class Text;
struct ToggleCloudBannerHudTutorialEvent;

/// What the two HUDs of the cloud over the premium land need to know.
class BasePremiumLandHUD : public HUD_Object {
protected:
    /// Paid for, but not handed over yet.
    bool IsPurchasePending() const;
    bool IsOnCloud() const;
    int LevelsToGo() const;

    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;

private:
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<DataProviderSystem> dataProvider;
};

/// Shows nothing itself: selecting the cloud opens the offer, once the player's level allows.
class PremiumLandHUD : public BasePremiumLandHUD {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;

private:
    Injected<GUIService> guiService;
};

/// The banner that names the level from which the land is for sale, once that is near.
class PremiumLandIdleHUD : public BasePremiumLandHUD, public IEventListener<std::string>, public IEventListener<int> {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void Receive(const std::string& /*eventId*/, const std::string& /*levelId*/) override { UpdateLockState(); }
    void Receive(const std::string& /*eventId*/, const int& /*level*/) override { UpdateLockState(); }

    void UpdateLockState();
    void OnToggleCloudBannerHudTutorialEvent(const ToggleCloudBannerHudTutorialEvent& message);

private:
    void Awake() override;

    Child<Node> locked{this, "locked"};
    Child<Node> unlocked{this, "unlocked"};
    Child<Text> requiredLevel{this, "requiredLevel"};
    Child<Button> confirmButton{this, "confirmButton"};
    Injected<SceneSystem> sceneSystem;
    Injected<HUD_Service> hudService;
    Injected<IGameServices> services;
};

}  // namespace brinehold
