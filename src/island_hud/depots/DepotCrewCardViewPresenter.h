#pragma once

#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"
#include "platform/scene/Script.h"

namespace brinehold {

class Button;
class FactoryGUI;
class GameEntity;
class IGameDataProvider;
class IGameServices;
class Image;
class RectTransform;
class RuntimeCurrencyDataService;
class SpriteAtlasService;
class Text;
struct RuntimePlayerCrewMemberData;

/// One pirate on the depot's crew page: who they are, and the buttons that post them there, take them off, hire them
/// or show their card. A card flies between the depot's column and the free column.
class DepotCrewCardViewPresenter : public Script {
public:
    static constexpr char ORIGIN_SCREEN[] = "crew_card";

    void SetData(const Ref<GameEntity>& depotEntity, const Ref<RuntimePlayerCrewMemberData>& member, bool active);

    /// The page's columns, given once when the card is made.
    void SetContainers(const Handle<RectTransform>& active, const Handle<RectTransform>& available,
                       const Handle<Node>& flightLayer);
    void OnSpawn();
    void OnDespawn();

    void OnActivate();
    void OnDeactivate();
    void OnInfo();
    void OnHire();

    const Ref<RuntimePlayerCrewMemberData>& CrewMember() const { return crewMember; }

private:
    void FlyTo(const Handle<RectTransform>& target);
    void ShowAtFinger(const std::string& text);

    Child<RectTransform> container{this, "container"};
    Child<Text> nameText{this, "nameText"};
    Child<Text> hireCostText{this, "hireCostText"};
    Child<Button> activateButton{this, "activateButton"};
    Child<Button> deactivateButton{this, "deactivateButton"};
    Child<Button> infoButton{this, "infoButton"};
    Child<Button> hireButton{this, "hireButton"};
    Child<Node> harvestIcon{this, "harvestIcon"};
    Child<Node> evolveIcon{this, "evolveIcon"};
    ChildList<Node> SCIcons{this, "SCIcons"};
    ChildList<Node> HCIcons{this, "HCIcons"};
    Child<Image> icon{this, "icon"};
    Child<Image> starLevel{this, "starLevel"};
    Child<Image> banner{this, "banner"};
    Child<Image> rarityFrame{this, "rarityFrame"};

    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<IGameDataProvider> gameDataProvider;
    Injected<IGameServices> services;
    Injected<FactoryGUI> factoryGUI;

    /// The page's two columns, and the layer above them in which cards fly.
    Handle<RectTransform> activeContainer;
    Handle<RectTransform> availableContainer;
    Handle<Node> movePivot;
    Ref<RuntimePlayerCrewMemberData> crewMember;
    Ref<GameEntity> depot;
    /// The buttons' handlers while the card is out of the pool.
    Lifetime wiring;
};

}  // namespace brinehold
