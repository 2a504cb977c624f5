/*
 * Shows what an island holds and offers quick travel to it. SetData resolves the island to its
 * level, gathers the level's objects, filters them and rebuilds the rows from a pool, with a depot
 * at the top. It also stores the ids that QuickTravel needs when a button is tapped later. The
 * pool is set up in Awake, so that must have run before the first SetData.
 */
#include "ui/island_details/IslandPanelViewPresenter.h"

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "app/base/pools/IPoolService.h"
#include "app/base/sprites/SpriteAtlasService.h"
#include "app/session/GameBackgroundCalculator.h"
#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"
#include "commands/logic/levels/IGridLevelLogic.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "island/travel/QuickTravelService.h"
#include "platform/core/Lists.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "platform/widgets/RectTransform.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/island_details_panel.h"

namespace brinehold {

namespace {

constexpr int InitialPoolSize = 20;

// Clones the sample under the sample's own parent, so that a new row lands in the same list. The
// pool calls this to make rows.
Handle<IslandResourceViewPresenter> CopyOf(Handle<IslandResourceViewPresenter> sample) {
    const Node& node = sample->GetNode();
    return node.Clone(node.Parent())->GetScript<IslandResourceViewPresenter>();
}

// A broken depot counts as well, so either form is moved to the top by ShowResources.
bool IsDepot(const GridEntityInfo& info) {
    return info.EntityType == Constants::DEPOT_TYPE_ID || info.EntityType == Constants::BROKEN_DEPOT_TYPE_ID;
}

}  // namespace

REGISTER_SCRIPT(IslandPanelViewPresenter);

// The island id must resolve to a level, whose own id then keys the contents and the name. An
// empty additional level id means that there is no second level to merge into the list.
void IslandPanelViewPresenter::SetData(const std::string& newZoneId, const std::string& newIslandId,
                                       const std::string& islandAdditionalLevelId) {
    const Ref<LevelDetailsData> level = gameDataProvider->GetLevelDetailsFromZoneObjectId(newIslandId);
    IGridLevelDataProvider& levels = gameDataProvider->GridLevelDataProvider();
    std::vector<GridEntityInfo> infos = levels.GetGridEntityInfos(level->id);
    if (!islandAdditionalLevelId.empty()) {
        Lists::AddRange(infos, levels.GetGridEntityInfos(islandAdditionalLevelId));
    }

    islandId = newIslandId;
    zoneId = newZoneId;
    islandNameText->SetTerm("Islands/" + level->id);
    ShowTravelOptions(*level);
    // Filtered before it is passed on, so the empty notice also shows for an island that holds
    // nothing but clouds.
    ShowResources(Lists::Where(infos, [this](const GridEntityInfo& info) { return IsListed(info); }));
}

// The premium land is a level of its own, so its objects join the camp's list only once the player
// has bought it.
void IslandPanelViewPresenter::SetDataFromCamp(const std::string& newZoneId) {
    const bool ownsLand = Lists::Contains(playerService->GetRuntimePlayerData()->purchasedPremiumItems,
                                          Constants::PREMIUM_LAND_OBJECT_ID);
    SetData(newZoneId, Constants::OBJECT_ID_CAMP, ownsLand ? Constants::PREMIUM_LAND_LEVEL_ID : "");
}

// The price rises in a straight line with the pirate level: a base of 10 and an inflation of 5
// would make it 10 + 5 * 4 = 30 at level 4.
int IslandPanelViewPresenter::GetQuickTravelCost() {
    const Ref<GameConfig> config = dataProvider->GetGameConfig();
    const int pirateLevel = progressionService->GetRuntimeProgressionData()->pirateLevel;
    return config->quickTravelBaseSCCost + config->quickTravelInflationSCCost * pirateLevel;
}

void IslandPanelViewPresenter::OnAppear() {
    // Ends the wiring of the last appearance, so that a reopened panel does not run each handler
    // twice for one tap.
    wiring.Renew();
    closeButton->onClick.Add(wiring, [this] { Close(); });
    quickTravelFreeButton->onClick.Add(wiring, [this] { QuickTravel(); });
    quickTravelCostButton->onClick.Add(wiring, [this] { QuickTravel(); });
}

void IslandPanelViewPresenter::OnTearDown() {
    gameServices->MessageBrokerService().UnsubscribeAll(this);
    gameServices->PoolService().Clear<IslandResourceViewPresenter>();
}

void IslandPanelViewPresenter::Awake() {
    gameServices->MessageBrokerService().Subscribe(this, &IslandPanelViewPresenter::OnQuickTravelSpawnsInIsland);
    gameServices->PoolService().InitPool<IslandResourceViewPresenter>(InitialPoolSize, resourceView, CopyOf);
}

// The flag keeps the value of the latest message and takes effect at the next QuickTravel.
void IslandPanelViewPresenter::OnQuickTravelSpawnsInIsland(const QuickTravelSpawnsInIslandTutorialEvent& message) {
    loadIsland = message.IsOn;
}

void IslandPanelViewPresenter::Close() {
    guiService->ClosePanelView(Constants::PANEL_ID_ISLAND_DETAILS_PANEL, /*refreshPanels=*/false);
}

// Serves the free and the paid button alike. Neither forces a free trip, so the choice of button
// does not reach the service.
void IslandPanelViewPresenter::QuickTravel() {
    quickTravelService->TravelToObject(gameDataProvider->GetLevelDetailsFromZoneObjectId(islandId), islandId,
                                       loadIsland, zoneId, /*forceFreeCost=*/false, {});
}

// Shows at most one of the two buttons: neither where the player already is, otherwise the free
// one if any single reason for free travel holds.
void IslandPanelViewPresenter::ShowTravelOptions(const LevelDetailsData& level) {
    const Ref<RuntimeProgressionData> progression = progressionService->GetRuntimeProgressionData();
    // The limit itself is no longer free: with a limit of 5, pirate level 4 is a beginner and
    // level 5 is not.
    const bool isBeginner =
        dataProvider->GetGameConfig()->infiniteQuickTravelUntilLevel > static_cast<float>(progression->pirateLevel);
    const bool isOwn = level.id == Constants::CAMP_LEVEL_ID || Lists::Contains(progression->claimedIslands, level.id);
    const bool isFree = level.freeQuickTravel || isBeginner || isOwn;
    const bool isHere = level.id == playerService->GetRuntimePlayerData()->currentLevelId;

    quickTravelCostText->SetText(std::to_string(GetQuickTravelCost()));
    currentLocationState->SetActive(isHere);
    quickTravelCostButton->SetActive(!isHere && !isFree);
    quickTravelFreeButton->SetActive(!isHere && isFree);
}

void IslandPanelViewPresenter::ShowResources(const std::vector<GridEntityInfo>& infos) {
    emptyInfo->SetActive(infos.empty());
    // Returns the rows of the island shown before, which would otherwise stay in the list above
    // the new ones.
    gameServices->PoolService().DespawnAll<IslandResourceViewPresenter>();

    Handle<IslandResourceViewPresenter> depot;
    for (const GridEntityInfo& info : infos) {
        const Handle<IslandResourceViewPresenter> view = AddResource(info);
        // The view is null for an object without a record, which gets no row.
        if (view && IsDepot(info)) {
            depot = view;
        }
    }
    // If there are several depots, the last one found takes the top place.
    if (depot) {
        depot->GetNode().SetAsFirstSibling();
    }
    scrollRect->GetScript<RectTransform>()->RebuildLayout();
}

bool IslandPanelViewPresenter::IsListed(const GridEntityInfo& info) {
    if (info.IsCloud || info.IsDeadLand || info.EntityType == Constants::PREMIUM_BACKGROUND_TYPE_ID) {
        return false;
    }
    // An object bound to a session is listed in that session only: at SessionIndex 3, a volatile
    // object of session 2 is left out, while a lasting one stays whatever its number.
    return !info.IsSessionVolatile || info.SessionNumber == backgroundCalculator->SessionIndex;
}

bool IslandPanelViewPresenter::IsHarvestedNode(const std::string& typeId) {
    // Compares the mapped values and ignores the keys.
    return Lists::Any(dataProvider->GetGameConfig()->islandTypeRawHarvestedResourceNodeMapping,
                      [&](const auto& mapping) { return mapping.second == typeId; });
}

Handle<IslandResourceViewPresenter> IslandPanelViewPresenter::AddResource(const GridEntityInfo& info) {
    const Ref<GridObjectData> object = dataProvider->GetGridObjectData(info.EntityId);
    // An island saved by an older version may hold an object that has since been retired.
    if (!object) {
        ErrorReporting::RecordException("MissingGridObjectDataException", "No GridObjectData for " + info.EntityId);
        return nullptr;
    }
    const Ref<Sprite> nodeIcon = spriteAtlasService->GetSprite(object->icon);
    const auto view = gameServices->PoolService().Spawn<IslandResourceViewPresenter>();
    // A reused view may still stand where its last use left it, so it moves to the end to keep the
    // rows in the order of the infos.
    view->GetNode().SetAsLastSibling();
    if (!IsHarvestedNode(info.EntityType)) {
        view->SetData(info.CooldownTimer, nodeIcon);
        return view;
    }

    // The node's own record does not hold its product: the command run on timeout names the
    // output, whose record has the icon.
    const std::string outputId = dataProvider->GetCommandData(object->onTimeoutCommand)->output;
    const Ref<Sprite> outputIcon = spriteAtlasService->GetSprite(dataProvider->GetGridObjectData(outputId)->icon);
    // With 30 left on the timer the row shows the node and its product; at 0 it shows the product
    // alone.
    if (info.CooldownTimer > 0) {
        view->SetData(info.CooldownTimer, nodeIcon, outputIcon);
    } else {
        view->SetData(info.CooldownTimer, outputIcon);
    }
    return view;
}

}  // namespace brinehold
