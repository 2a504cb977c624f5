#pragma once

#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class DataProviderSystem;
class GUIService;
class Image;
class ObjectSelectorHUDSystem;
class RuntimePlayerDataService;
class Slider;
class SpriteAtlasService;
class Text;
class TradeFleetSystem;
struct Sprite;

/// Both trade fleet HUDs follow the island: a level gained or an object placed rebuilds them.
class TradeFleetHUDBase : public HUD_Object, public IEventListener<int>, public IEventListener<Ref<GameEntity>> {
public:
    /// The fleet waits a moment for the level's own updates.
    static constexpr float LEVEL_UP_DELAY = 0.04f;

    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void Receive(const std::string& eventId, const int& level) override;
    void Receive(const std::string& eventId, const Ref<GameEntity>& value) override;

protected:
    /// Runs at each set-up, once subscribed.
    virtual void Refresh() = 0;

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<TradeFleetSystem> tradeFleetSystem;

private:
    bool subscribed = false;
};

/// The badge over the merchant's pier: locked with its level, the order's progress, away, or a crate ready.
class TradeFleetIdleHUD : public TradeFleetHUDBase {
public:
    static constexpr float BADGE_DELAY = 0.02f;

    float OrderFill() const;

protected:
    void Refresh() override;

private:
    void ShowBadge();

    Child<Node> lockedState{this, "lockedState"};
    Child<Text> pirateLevelText{this, "pirateLevelText"};
    Child<Node> orderState{this, "orderState"};
    Child<Image> orderFillProgress{this, "orderFillProgress"};
    Child<Node> cooldownState{this, "cooldownState"};
    Child<Node> readyState{this, "readyState"};
};

/// The card of the selected pier: the fleet's order slots and crate while it is in, or its next order and the time
/// until it comes back while it is away.
class TradeFleetHUD : public TradeFleetHUDBase {
public:
    void UpdateHUD() override;
    void OnComplete();

protected:
    void Awake() override;
    void Refresh() override;

private:
    Ref<Sprite> SpriteOf(const std::string& id, bool isType) const;
    void ReleaseRows();

    Child<Node> activeContainer{this, "activeContainer"};
    Child<Text> activeTimerText{this, "activeTimerText"};
    Child<Slider> activeTimerProgress{this, "activeTimerProgress"};
    Child<Node> orderRootContainer{this, "orderRootContainer"};
    Child<Node> orderRewardContainer{this, "orderRewardContainer"};
    Child<Node> incompleteOrderButton{this, "incompleteOrderButton"};
    Child<Button> completeOrderButton{this, "completeOrderButton"};
    Child<Node> cooldownContainer{this, "cooldownContainer"};
    Child<Text> cooldownTimerText{this, "cooldownTimerText"};
    Child<Slider> cooldownTimerProgress{this, "cooldownTimerProgress"};
    Child<Node> previewContainer{this, "previewContainer"};
    Child<Button> informationButton{this, "informationButton"};
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<ObjectSelectorHUDSystem> objectSelectorHUDSystem;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<GUIService> guiService;

    std::vector<Handle<Node>> createdItemsCache;
};

}  // namespace brinehold
