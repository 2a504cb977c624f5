#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "ui/gui/IGUIController.h"

namespace brinehold {

class CrewCollectionPanelView;
class DataProviderSystem;
class Node;
class GUIButtonView;
class GUIService;
class RuntimeCrewDataService;
class RuntimePlayerDataService;
class ShopItemPanelSystem;
class SpriteAtlasService;
struct RuntimePlayerCrewMemberData;

/// The crew collection: a card for every kind of pirate in the game, shown for the kinds that the player has hired
/// and as a dark shape for the rest, with the count of kinds hired. A shown card opens the pirate's large card.
class CrewCollectionPanelSystem : public IInitializeSystem, public IGUIController {
public:
    void Initialize() override;
    void OnRefresh() override;
    void OnAppear() override;
    void OnDisappear() override;
    void OnTearDown() override;

    void OpenCrewCollectionPanel();
    void Close();
    void OpenShopPanel();

    /// The kinds counted at the last opening.
    const std::vector<std::string>& Discovered() const { return discovered; }

private:
    void ShowButtons();
    void Build();

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<DataProviderSystem> dataProvider;
    Injected<SpriteAtlasService> atlasService;
    Injected<ShopItemPanelSystem> shopItemPanelSystem;
    Injected<GUIService> guiService;

    /// One entry per kind, in the order of the table; the value is the hired pirate last seen of that kind.
    OrderedMap<std::string, Ref<RuntimePlayerCrewMemberData>> allCrew;
    std::vector<Handle<Node>> cards;
    std::vector<std::string> discovered;
    Handle<GUIButtonView> crewCollectionnButtonView;
    Handle<CrewCollectionPanelView> panelView;
    Vector3 startPosition;
};

}  // namespace brinehold
