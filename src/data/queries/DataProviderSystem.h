#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/values/IntVector2.h"
#include "data/queries/ICacheHandler.h"
#include "data/records/enums/CameraShakeType.h"
#include "data/records/enums/CrewSkillType.h"
#include "data/records/enums/EquipmentSpecialtyType.h"
#include "data/records/enums/MissionType.h"
#include "data/records/enums/ShipStatType.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Matcher.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
class GridObjectIndex;
class RuntimeConquestDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class StaticTables;
struct AIConfigData;
struct ArmorData;
struct AudioData;
struct BlackMarketItemData;
struct CameraShakeSettings;
struct CampBuildingsData;
struct ChallengeData;
struct ChapterData;
struct CloudData;
struct CommandData;
struct ConquestData;
struct CrewFusionData;
struct CrewMemberData;
struct CrewMembersDataRoot;
struct CrewSkillData;
struct CrewSkillPoolData;
struct CrewSkillSettings;
struct CrewXpTierData;
struct DepotData;
struct DialogData;
struct EquipmentData;
struct FigureheadData;
struct FleetInvasionBattleData;
struct FleetInvasionData;
struct FortArenaData;
struct GUIPanel;
struct GUIState;
struct GUISubstate;
struct GameConfig;
struct GridObjectData;
struct HighlightCameraSettingsData;
struct HintData;
struct ItemShopData;
struct ItemShopTabData;
struct ItemTypeData;
struct LevelDetailsData;
struct ListOfTypeOrderListData;
struct LockedGridObjectData;
struct LootData;
struct MailTemplateData;
struct MergeComboData;
struct NamingConfig;
struct NotificationTemplateData;
struct OffGridObjectData;
struct OrderListData;
struct PirateLevelData;
struct PremiumItemShopData;
struct PvpLeagueData;
struct QuestData;
struct SalvageLevelResultsData;
struct SalvageLevelSpecialtyRangeResultsData;
struct SalvageTierResultsData;
struct SceneObjectHUDData;
struct ShipStatSettings;
struct ShootingPatternData;
struct SkirmishData;
struct StrongholdBattleData;
struct StrongholdData;
struct StrongholdUpgradeData;
struct TaskData;
struct TierMissionData;
struct TileObjectData;
struct TradeFleetLootData;
struct TradeFleetOrderData;
struct TribeData;
struct TutorialData;
struct TutorialStep;
struct VFXData;
struct WeaponData;
struct ZoneBossData;
struct ZoneMapData;
struct ZoneObjectData;
struct ZoneObjectStatsData;

/// Answers every question about the designers' tables, and a few about the player that callers treat alike.
///
/// A lookup gives the first matching row in table order. Ids are case-sensitive, and an empty id matches nothing. No
/// match is an empty `Ref`, text or list. A table that is not loaded throws `ContentError`, except for the lookups
/// marked "guarded", which then find nothing. Rows are shared with every other caller, so leave them as they are; a
/// list returned by reference is the table's own and lasts until the tables are reloaded.
class DataProviderSystem : public ICacheHandler {
public:
    DataProviderSystem();
    ~DataProviderSystem() override;

    void ClearCache() override;

    /// Both are empty until the tables are loaded.
    Ref<GameConfig> GetGameConfig();
    Ref<NamingConfig> GetNamingConfig();
    /// What the data manifest gave for the id: the address of a map, for one.
    std::string GetDataPath(const std::string& dataId);

    // Grid objects. The resource, chest, equipment and ship tables count as one, in that order.

    std::vector<Ref<GridObjectData>> CombinedGridObjectData();
    Ref<GridObjectData> GetGridObjectData(const std::string& objectId);
    Ref<GridObjectData> GetGridObjectDataWithTypeAndLevel(const std::string& typeId, int level);
    Ref<GridObjectData> GetGridObjectDataWithContainTypeId(const std::string& typeId,
                                                           const std::string& containObjectTypeId, int level);
    Ref<TileObjectData> GetTileObjectData(const std::string& objectId);
    Ref<TileObjectData> GetTileObjectDataByFootprintId(int footprintId);
    Ref<LockedGridObjectData> GetLockedGridObjectData(const std::string& objectId);
    Ref<CloudData> GetCloudData(const std::string& objectId);
    Ref<HintData> GetHintData(const std::string& itemId);
    Ref<SceneObjectHUDData> GetSceneObjectHUDData(const std::string& objectId);
    const std::vector<Ref<SceneObjectHUDData>>& GetAllSceneObjectHUDData();
    const std::vector<Ref<ItemTypeData>>& GetAllItemTypeData();
    Ref<ItemTypeData> GetItemTypeDataByItemType(const std::string& itemType);
    bool IsInventoryItemType(const std::string& itemType);
    /// Hands out the type's row whatever the answer is.
    bool IsInventoryItemType(const std::string& itemType, Ref<ItemTypeData>& itemTypeData);
    const std::vector<Ref<CampBuildingsData>>& GetCampBuildingConfig();

    // Order values, which measure an amount of a merge chain in units of its lowest tier.

    /// The tier that the value is worth; empty when the chain lacks that tier.
    std::string GetObjectIdWithOrderValue(const std::string& typeId, int orderValue);
    /// The objects that make up the value, largest first. What is too little for any tier is dropped.
    std::vector<std::string> GetObjectIdsWithOrderValue(const std::string& typeId, int orderValue);
    /// The same for a chain of containers, each worth its capacity. The chain must have a tier 0.
    std::vector<std::string> GetObjectIdsWithOrderValueInTier(const std::string& typeId, int orderValue);
    OrderedMap<std::string, int> GetObjectsIdAndQuantitiesWithOrderValue(const std::string& typeId, int orderValue);

    /// Every hull the ship can have.
    const std::vector<Ref<GridObjectData>>& GetAllShipGridObjectData();

    // Ship parts.

    Ref<OffGridObjectData> GetOffGridObject(const std::string& objectId);
    Ref<OffGridObjectData> GetOffGridObject(const std::string& typeId, int level);
    Ref<OffGridObjectData> GetFirstFindOffGridType(const std::string& typeId);
    /// A part's entity stands for the upgrade being worked on, so what the ship has is the level below it.
    Ref<OffGridObjectData> GetCompletedOrderOffGridObjectDataForId(const std::string& objectId);
    Ref<OffGridObjectData> CurrentActiveOffGridDataForType(const std::string& type);

    // Merging, orders, trade and salvage.

    Ref<MergeComboData> GetMergeComboDataForInput(const std::string& input);
    std::vector<Ref<MergeComboData>> GetMergeComboDataForOutput(const std::string& output);
    bool CanMerge(const std::string& input);
    /// Notes that the player has met the item. True the first time.
    bool Discover(const std::string& item);
    bool HasDiscovered(const std::string& item);
    Ref<OrderListData> GetOrderListData(const std::string& orderListId);
    Ref<ListOfTypeOrderListData> GetListOfTypeOrderListData(const std::string& listId);
    Ref<TradeFleetOrderData> GetTradeFleetOrderData(const std::string& id);
    /// Draws among the orders open at that level which have at most `orderListMaxAmount` lines.
    Ref<TradeFleetOrderData> GetWeightedTradeFleetOrderData(int pirateLevel, int orderListMaxAmount,
                                                            const std::vector<std::string>& ignoreIds = {});
    Ref<TradeFleetLootData> GetTradeFleetLootData(int pirateLevel);
    Ref<SalvageLevelResultsData> GetSalvageResultsForLevel(int level);
    Ref<SalvageLevelSpecialtyRangeResultsData> GetSalvageSpecialtyRangeResultsForLevel(EquipmentSpecialtyType specialty,
                                                                                       int level);
    Ref<SalvageTierResultsData> GetSalvageResultsForTierSpecialty(const std::string& tierSpecialty);
    int GetMaxDepotLevel();
    Ref<DepotData> GetDepotData(int level);
    /// An empty id is reported.
    Ref<LootData> GetLootData(const std::string& lootId);
    Ref<CommandData> GetCommandData(const std::string& commandId);
    /// What an object holds: the loot that its spawn command fills it with. None, and nothing reported, when the
    /// object, its spawn command or the command's loot id is missing.
    Ref<LootData> GetSpawnLootData(const std::string& objectId);

    // Levels, the sea and combat.

    /// Guarded.
    Ref<LevelDetailsData> GetLevelDetailsData(const std::string& id);
    std::vector<Ref<LevelDetailsData>> GetAllIslandLevelDetailsData();
    Ref<LevelDetailsData> GetLevelDetailsFromZoneObjectId(const std::string& objectId);
    std::vector<Ref<ZoneMapData>> GetZoneMapDataByZoneBossId(const std::string& zoneBossId);
    std::vector<Ref<ZoneMapData>> GetZoneMapDataByZone(const std::string& zoneLevelId);
    const std::vector<Ref<ZoneMapData>>& GetAllZoneMapData();
    Ref<ZoneMapData> GetZoneMapDataByZoneAndLayer(const std::string& zoneLevelId, const std::string& layerId);
    /// Throws when the zone has no such cloud.
    IntVector2 GetZoneMapCloudSize(const std::string& zoneLevelId, const std::string& areaCloudId);
    Ref<ZoneObjectData> GetZoneObjectData(const std::string& objectId);
    Ref<ZoneObjectData> GetZoneObjectDataByTypeId(const std::string& typeId);
    Ref<ZoneObjectStatsData> GetZoneObjectStatsData(const std::string& statsId);
    Ref<AIConfigData> GetAIConfigData(const std::string& typeId);
    Ref<WeaponData> GetWeaponData(const std::string& id);
    Ref<ShootingPatternData> GetShootingPatternData(const std::string& id);
    Ref<ArmorData> GetArmorData(const std::string& id);
    const std::vector<Ref<ZoneBossData>>& GetAllZoneBossData();
    Ref<ZoneBossData> GetZoneBossData(const std::string& id);
    Ref<ZoneBossData> GetZoneBossDataByZoneObjectId(const std::string& zoneObjectId);
    Ref<FortArenaData> GetFortArenaData(const std::string& id);
    bool IsFortArena(const std::string& id);
    const std::vector<Ref<ConquestData>>& GetConquestDataRoot();
    Ref<ConquestData> GetConquestDataForId(const std::string& conquestGroupId);
    /// Both throw when there is no such group.
    const std::vector<std::string>& GetZoneLayersInConquestGroup(const std::string& conquestGroupId);
    const std::vector<std::string>& GetObjectsInConquestGroup(const std::string& conquestGroupId);
    bool IsObjectConquered(const std::string& objectId, const std::string& layerId);

    // Battle modes. The four stronghold lookups are guarded.

    Ref<SkirmishData> GetSkirmish(const std::string& id);
    Ref<SkirmishData> GetSkirmishDataByZoneObjectId(const std::string& zoneObjectId);
    Ref<StrongholdData> GetStrongholdData(const std::string& id);
    Ref<StrongholdBattleData> GetStrongholdBattleData(const std::string& battleId);
    /// Guarded.
    std::vector<Ref<StrongholdBattleData>> GetAllStrongholdBattleData();
    Ref<ChallengeData> GetChallengeData(const std::string& challengeId);
    Ref<StrongholdUpgradeData> GetStrongholdUpgradeData(const std::string& id);
    Ref<TribeData> GetTribeData(const std::string& tribesId);
    Ref<TribeData> GetRandomConvoyTribeData(const std::vector<std::string>& ignoreIds = {});
    Ref<FleetInvasionBattleData> GetFleetInvasionBattleData(const std::string& id);
    Ref<FleetInvasionBattleData> GetFleetInvasionBattleData(int index);
    Ref<FleetInvasionData> GetFleetInvasionData(const std::string& id);
    /// The hardest invasion that a fleet of that level has reached.
    Ref<FleetInvasionData> GetFleetInvasionData(int totalFleetTrophyCount);
    const std::vector<Ref<FleetInvasionData>>& GetAllFleetInvasionData();
    std::vector<Ref<PvpLeagueData>> GetAllSubLeagueData(const std::string& leagueId);
    std::vector<std::string> GetAllLeagueNames();
    Ref<PvpLeagueData> GetLeagueDataForTrophyCount(int trophyCount);
    Ref<PvpLeagueData> GetLeagueDataForLowestTrophyCount();

    // Equipment, crew and pirate levels. The lookups of equipment, figureheads and crew members are guarded.

    Ref<EquipmentData> GetEquipmentData(const std::string& id);
    Ref<FigureheadData> GetFigureheadData(const std::string& id);
    Ref<CrewMembersDataRoot> GetCrewMemberData();
    std::vector<Ref<CrewMemberData>> GetAllCrewMembersData();
    std::vector<Ref<CrewMemberData>> GetCrewMembersDataInTier(const std::string& tierId);
    Ref<CrewMemberData> GetCrewMemberData(const std::string& objectId);
    Ref<CrewFusionData> GetCrewFusionDataByStarLevel(int starLevel);
    Ref<CrewXpTierData> GetCrewXpTierData(int tier);
    Ref<CrewXpTierData> GetCrewXpTierDataByPoints(int points);
    Ref<CrewSkillData> GetCrewSkill(const std::string& crewSkillId);
    Ref<CrewSkillPoolData> GetCrewSkillPool(const std::string& crewSkillPoolId);
    /// Draws a crew member's id for the player's level. An empty tag draws from every bucket.
    std::string GetCrewMemberFromGotcha(const std::string& tag);
    /// Both throw when the configuration has no such entry.
    CrewSkillSettings GetCrewSkillSettings(CrewSkillType crewSkillType);
    ShipStatSettings GetShipStatSettings(ShipStatType shipStatType);
    int GetMaxPirateLevel();
    Ref<PirateLevelData> GetPirateLevelData(int level);

    // The story and the tutorial.

    Ref<ChapterData> GetChapterData(const std::string& id);
    const std::vector<Ref<ChapterData>>& GetChaptersData();
    Ref<QuestData> GetQuestData(const std::string& id);
    Ref<TaskData> GetTaskData(const std::string& id);
    Ref<TierMissionData> GetTierMissionListData(const std::string& tierId);
    std::vector<std::string> GetTasksForTier(int tier, MissionType type, int pirateLevel);
    std::vector<Ref<DialogData>> GetDialogs(const std::string& dialogId);
    /// Both are absent when their table is not loaded.
    std::optional<std::vector<Ref<TutorialData>>> GetAvailableTutorials();
    std::optional<std::vector<Ref<TutorialStep>>> GetAllTutorialsSteps();
    bool IsTutorialComplete(const std::string& tutorialId);
    void CompleteTutorial(const std::string& tutorialId, bool flush);
    void ResetTutorial(const std::string& tutorialId, bool saveToCloud);
    Ref<NotificationTemplateData> GetNotificationTemplateData(const std::string& templateId);
    Ref<MailTemplateData> GetMailTemplateData(const std::string& templateId);

    // Shops.

    /// The tabs open at the player's level.
    std::vector<Ref<ItemShopTabData>> GetItemShopTabsData();
    Ref<ItemShopTabData> GetItemShopTabData(const std::string& tabId);
    /// At sea, this and the next three see only the tabs that are shown there.
    Ref<ItemShopTabData> GetFirstItemShopTabDataAvailable(bool premium);
    /// Each falls back on the first premium tab.
    Ref<ItemShopTabData> GetFirstItemShopSCTabDataAvailable();
    Ref<ItemShopTabData> GetFirstItemShopHCTabDataAvailable();
    Ref<ItemShopTabData> GetLandingTabData();
    Ref<ItemShopData> GetItemShopData(const std::string& objectId, const std::string& tabId);
    /// Draws among what the player can still be offered in that slot.
    Ref<ItemShopData> GetWeightedItemShopDataForTabType(int slotIndex, const std::string& tabType);
    const std::vector<Ref<PremiumItemShopData>>& GetAllPremiumItemShopData();
    Ref<PremiumItemShopData> GetPremiumItemShopData(const std::string& objectId);
    Ref<PremiumItemShopData> GetPremiumItemShopDataByObjectId(const std::string& objectId);
    Ref<PremiumItemShopData> GetPremiumItemShopDataByBundleId(const std::string& bundleId);
    std::vector<Ref<PremiumItemShopData>> GetAllPremiumItemsShopDataByBundleId(const std::string& bundleId);
    Ref<PremiumItemShopData> GetPremiumItemShopDataByGoogleBundleId(const std::string& googleBundleId);
    Ref<PremiumItemShopData> GetPremiumItemShopDataByAppleBundleId(const std::string& appleBundleId);
    const std::vector<Ref<BlackMarketItemData>>& GetAllBlackMarketItems();

    // Presentation.

    Ref<VFXData> GetVFXData(const std::string& vfxId);
    /// Guarded.
    Ref<AudioData> GetAudioData(const std::string& audioId);
    std::string GetAssetPath(const std::string& assetId);
    Ref<HighlightCameraSettingsData> GetHighlightCameraSettingsForId(const std::string& id);
    /// A missing entry is reported, and the camera stays still.
    CameraShakeSettings GetCameraShakeSettings(CameraShakeType cameraShakeType);
    const std::vector<Ref<GUIPanel>>& GetAllGUIAvailablePanels();
    const std::vector<Ref<GUIState>>& GetAllGUIStates();
    const std::vector<Ref<GUISubstate>>& GetAllGUISubstates();

private:
    const GridObjectIndex& GridObjects();
    int PirateLevel();
    Ref<ConquestData> RequireConquestGroup(const std::string& conquestGroupId);
    std::vector<Ref<ItemShopTabData>> TabsOpenHere();
    Ref<ItemShopTabData> FirstTabOrPremium(bool ItemShopTabData::*role);

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeConquestDataService> runtimeConquestDataService;
    Injected<DatabaseService> database;
    Ref<NamingConfig> namingConfig;
    Ref<GameConfig> gameConfig;
    const Matcher offGridShipPartMatcher;
    std::unique_ptr<StaticTables> tables;
    std::unique_ptr<GridObjectIndex> gridObjects;
};

}  // namespace brinehold
