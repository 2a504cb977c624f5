#pragma once

#include <string>
#include <vector>

#include "platform/inject/Injected.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollList.h"
#include "ui/gui/PanelPresenter.h"
#include "ui/island_details/IslandResourceViewPresenter.h"

namespace brinehold {

class DataProviderSystem;
class GUIService;
class GameBackgroundCalculator;
class IGameDataProvider;
class IGameServices;
class QuickTravelService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class SpriteAtlasService;
struct GridEntityInfo;
struct LevelDetailsData;
struct QuickTravelSpawnsInIslandTutorialEvent;

/// What the sea map tells of one island: what stands on it, how long its timers have to run, and the fare to get there.
class IslandPanelViewPresenter : public PanelPresenter {
public:
    /// `newIslandId` is the island's object at sea. The objects of the additional level, if any, are listed too.
    void SetData(const std::string& newZoneId, const std::string& newIslandId,
                 const std::string& islandAdditionalLevelId = {});
    /// Includes the premium land once it is bought.
    void SetDataFromCamp(const std::string& newZoneId);
    int GetQuickTravelCost();

    void OnAppear() override;
    void OnDisappear() override { wiring.Renew(); }
    void OnTearDown() override;

private:
    void Awake() override;
    void OnQuickTravelSpawnsInIsland(const QuickTravelSpawnsInIslandTutorialEvent& message);
    void Close();
    void QuickTravel();

    void ShowTravelOptions(const LevelDetailsData& level);
    void ShowResources(const std::vector<GridEntityInfo>& infos);
    bool IsListed(const GridEntityInfo& info);
    bool IsHarvestedNode(const std::string& typeId);
    Handle<IslandResourceViewPresenter> AddResource(const GridEntityInfo& info);

    Child<Text> islandNameText{this, "islandNameText"};
    Child<Text> quickTravelCostText{this, "quickTravelCostText"};
    Child<Button> quickTravelFreeButton{this, "quickTravelFreeButton"};
    Child<Button> quickTravelCostButton{this, "quickTravelCostButton"};
    Child<Button> closeButton{this, "closeButton"};
    Child<Node> currentLocationState{this, "currentLocationState"};
    Child<Node> emptyInfo{this, "emptyInfo"};
    Child<ScrollList> scrollRect{this, "scrollRect"};
    /// A hidden icon in the list, from which the pool's are copied.
    Child<IslandResourceViewPresenter> resourceView{this, "resourceView"};

    Injected<RuntimePlayerDataService> playerService;
    Injected<RuntimeProgressionDataService> progressionService;
    Injected<GameBackgroundCalculator> backgroundCalculator;
    Injected<DataProviderSystem> dataProvider;
    Injected<QuickTravelService> quickTravelService;
    Injected<IGameDataProvider> gameDataProvider;
    Injected<SpriteAtlasService> spriteAtlasService;
    Injected<IGameServices> gameServices;
    Injected<GUIService> guiService;

    std::string islandId;
    std::string zoneId;
    /// Whether quick travel ends ashore rather than off the coast.
    bool loadIsland = false;
    Lifetime wiring;
};

}  // namespace brinehold
