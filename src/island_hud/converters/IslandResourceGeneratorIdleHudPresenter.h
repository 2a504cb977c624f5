#pragma once

#include <string>

#include "app/base/events/IEventListener.h"
#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class Image;
class IslandResourceGeneratorTimerHUD;
class SpriteAtlasService;
struct Sprite;

/// The badge over a resource generator. It shows the goods when it is full, the countdown while it is empty, and,
/// once empty, how far its upgrade order has come. It also dresses the object: bare, stocked or sparkling.
class IslandResourceGeneratorIdleHudPresenter : public HUD_Object, public IEventListener<Ref<GameEntity>> {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void UpdateHUD() override;
    /// Heard before the selector picks a HUD: a generator with charges is collected, not opened.
    void Receive(const std::string& eventId, const Ref<GameEntity>& value) override;

    bool IsFull() const;
    bool IsEmpty() const;
    bool IsMaxLevel() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string GetResourceType() const;
    Ref<Sprite> GetResourceTypeIcon() const;
    void HandleTemplateState();
    void HandleFullIconState();
    void HandleOrderIconState();
    void ToggleIslandResourceGeneratorTimerHUDActive(bool active);

    Child<Node> completeState{this, "completeState"};
    Child<Node> upgradingState{this, "upgradingState"};
    Child<Node> fillingState{this, "fillingState"};
    Child<Image> fillingImage{this, "fillingImage"};
    Child<Image> resourceTypeImage{this, "resourceTypeImage"};
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<SpriteAtlasService> atlasService;

    Handle<IslandResourceGeneratorTimerHUD> islandResourceGeneratorTimerHUD;
};

}  // namespace brinehold
