#pragma once

#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "entities/hud/HUD_Object.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class Button;
class CommandSystem;
class DataProviderSystem;
class GridService;
class RuntimeShipDataService;

/// A building that buys what the player lays on its mat: it watches its mat cells, shows its offer for the object
/// there, and takes the object when the player agrees.
class MerchantHUD : public HUD_Object, public IEventListener<Ref<GameEntity>> {
public:
    void Setup(const std::string& hudId, const Ref<GameEntity>& owner) override;
    void CleanUp() override;
    void UpdateHUD() override;
    /// A tap on the merchant itself takes the object, where the merchant accepts it.
    void Receive(const std::string& eventId, const Ref<GameEntity>& value) override;

protected:
    void Awake() override;

    virtual void UpdateHUDContainers();
    virtual void OnButton() = 0;
    virtual void CleanUpLocal() = 0;
    virtual std::string GetMerchantTileId() const = 0;
    virtual bool IsInteractableObject() const = 0;

    /// Frees the object's cells, runs what it does when destroyed, destroys it and flashes the merchant.
    void DeAttachAndDestroy();

    Child<Node> nonInteractableStateSceneObject{this, "nonInteractableStateSceneObject"};
    Child<Node> interactableStateSceneObject{this, "interactableStateSceneObject"};
    /// A merchant that needs more than a yes, such as the salvager, has none.
    OptionalChild<Button> interactableButton{this, "interactableButton"};
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<CommandSystem> commandSystem;
    Injected<GridService> gridService;

    Ref<GameEntity> placedEntity;
    std::string placedEntityId;

private:
    void OnInteractableButton();
    void FindPlacedEntity();
    bool PlacedEntityStays() const;

    std::vector<Ref<GameEntity>> cells;
};

}  // namespace brinehold
