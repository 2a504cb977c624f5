#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"
#include "platform/widgets/Text.h"

namespace brinehold {

class BlackMarketSystem;
class GUIService;
class ObjectSelectorHUDSystem;
class RuntimeProgressionDataService;

/// The sign over Coral's tent: shut until the unlock level, open, or with new goods in.
class BlackMarketIdleHUD : public HUD_Object, public IEventListener<>, public IEventListener<std::string> {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void Receive(const std::string& /*eventId*/) override { ShowState(); }
    void Receive(const std::string& /*eventId*/, const std::string& /*levelId*/) override { ShowState(); }

    void ShowState();

private:
    Child<Node> locked{this, "locked"};
    Child<Node> idle{this, "idle"};
    Child<Node> ready{this, "ready"};
    Child<Text> requiredLevel{this, "requiredLevel"};
    Injected<BlackMarketSystem> blackMarketSystem;
};

/// Selecting the tent opens the market, once the player's level allows.
class BlackMarketHUD : public HUD_Object {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;

private:
    Injected<BlackMarketSystem> blackMarketSystem;
    Injected<GUIService> guiService;
    Injected<ObjectSelectorHUDSystem> objectSelector;
    Injected<RuntimeProgressionDataService> progression;
};

}  // namespace brinehold
