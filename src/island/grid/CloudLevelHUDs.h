#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class IGameServices;
class RuntimeProgressionDataService;
class Text;
struct ToggleCloudBannerHudTutorialEvent;

/// A HUD over a group of clouds that a pirate level lifts, and how far the captain still is from it.
class CloudLevelHUD : public HUD_Object {
protected:
    bool IsOnCloud() const;
    /// Zero or less once the clouds may be lifted.
    int LevelsToGo() const;

private:
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
};

/// The banner on such a group: hidden while the level is far off, then the level that lifts the clouds behind a
/// padlock, then open. It follows level-ups, and the tutorial may take the padlock and the open sign away.
class CloudLevelBannerHUD : public CloudLevelHUD, public IEventListener<int> {
public:
    void CleanUp() override;
    void Receive(const std::string& eventId, const int& value) override;

    virtual void UpdateLockState();
    void OnToggleCloudBannerHudTutorialEvent(const ToggleCloudBannerHudTutorialEvent& e);

protected:
    /// Writes the level on the banner, shows how near it is, and starts following level-ups and the tutorial.
    void ShowBanner();

    Child<Node> locked{this, "locked"};
    Child<Node> unlocked{this, "unlocked"};
    Child<Text> requiredLevel{this, "requiredLevel"};
    Child<Button> confirmButton{this, "confirmButton"};

    Injected<IGameServices> services;
};

}  // namespace brinehold
