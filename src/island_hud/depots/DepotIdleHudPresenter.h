#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "entities/hud/HUD_Object.h"
#include "platform/core/Lifetime.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class IGameDataProvider;
class IGameServices;
class Image;
class Text;
struct SeedTapEvent;

/// The badges over a depot: locked until a pirate level, an upgrade to start or to collect, no crew, a shipment
/// ready, or the countdown to the next one.
class DepotIdleHudPresenter : public HUD_Object, public IEventListener<int> {
public:
    /// The depot's record settles a moment after it changes.
    static constexpr float SETUP_DELAY = 0.03f;

    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void UpdateHUD() override;
    void Receive(const std::string& eventId, const int& level) override;

private:
    void StartDelayedSetup();
    void ShowBadges();
    void OnSeedTap(const SeedTapEvent& message);

    Child<Node> piratePowerLockState{this, "piratePowerLockState"};
    Child<Node> orderState{this, "orderState"};
    Child<Node> orderReadyState{this, "orderReadyState"};
    Child<Node> uncrewedState{this, "uncrewedState"};
    Child<Node> inProgressState{this, "inProgressState"};
    Child<Node> readyState{this, "readyState"};
    Child<Image> orderFillImage{this, "orderFillImage"};
    Child<Text> pirateLevelText{this, "pirateLevelText"};
    Child<Text> progressTimeText{this, "progressTimeText"};
    Injected<IGameDataProvider> gameDataProvider;
    Injected<IGameServices> services;

    /// Set-ups still waiting; a clean-up drops them, so that none reads a depot that has gone.
    Lifetime pendingSetups;
};

}  // namespace brinehold
