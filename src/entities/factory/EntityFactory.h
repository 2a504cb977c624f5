#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class AudioEntity;
class AudioService;
class CommandSystem;
class CrewFSMProvider;
class CrewService;
class DataProviderSystem;
class DatabaseService;
class FactoryGUI;
class FleetService;
class GUIService;
class GameBackgroundCalculator;
class GameEntity;
class HUD_Service;
class IGameDataProvider;
class RuntimeConquestDataService;
class RuntimeCrewDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class SpriteAtlasService;
class TILED_DataProvider;
class ZoneLevelObjectsLoaderSystem;
struct AudioData;
struct CrewMemberComponent;
struct CrewMemberData;
struct EquipmentData;
struct GridObjectData;
struct LevelDetailsData;
struct ObjectData;
struct OrderListData;
struct RuntimeProfileData;
struct VFXData;
struct Weapon;
struct WeaponData;
struct ZoneObjectData;
struct ZoneObjectStatsComponent;
struct ZoneObjectStatsData;

/// The one place where data records become entities: it adds the components that a record calls for, lends the entity
/// a pooled view and announces it. When any game entity is destroyed, by whomever, it undoes all that.
///
/// An object whose own record is missing is a `ContentError`, unless the operation says that it gives none. What the
/// object can do without (a template, an order list, a piece of equipment) is reported and left out. Each group of
/// operations below has a source file of its own.
class EntityFactory : public virtual LifetimeOwner {
public:
    using FootprintRows = std::vector<std::vector<int>>;
    /// Equipment ids and levels.
    using EquipmentList = std::vector<std::pair<std::string, int>>;

    EntityFactory();

    void CreateEntityView(const Ref<GameEntity>& entity, const std::string& templatePath);

    // Cells and grid objects.
    Ref<GameEntity> CreateCell(int row, int column, const std::string& objectId, const Ref<GameEntity>& occupant);
    /// Only the identity and the footprint. An unknown id is reported and gives none.
    Ref<GameEntity> CreateGridObject(const std::string& objectId, bool includeView,
                                     const std::optional<FootprintRows>& footprint = {});
    /// The whole object. `level` chooses the stage of its order and the level of equipment; its tier is the record's.
    Ref<GameEntity> CreateGridObject(const std::string& objectId, int level, bool includeView,
                                     const std::optional<FootprintRows>& footprint = {});
    /// Makes a spawned object answer touches and show HUDs.
    Ref<GameEntity> CreateGridObjectExtension(const Ref<GameEntity>& entity, const std::string& objectId);
    Ref<GameEntity> CreateHighlight(const std::string& templateId);
    static bool IsSeedGenerator(const std::string& typeId);
    static bool IsShipExtension(const Ref<GridObjectData>& record);

    // What is on an island but not on its grid.
    Ref<GameEntity> CreateOffGridEntity(const std::string& objectId);
    Ref<GameEntity> CreateShipPart(const std::string& objectId);
    Ref<GameEntity> CreateShipmentCollection();
    /// A pirate whom the player has not met gets a new name, age and description each time.
    Ref<GameEntity> CreateCrewMember(const std::string& objectId, std::uint64_t uniqueId);

    // Objects at sea.
    /// Without a view the entity is neither placed nor announced.
    Ref<GameEntity> CreateZoneObject(const std::string& objectId, const std::string& zoneLevelId,
                                     const std::string& zoneLayerId, Vector3 spawnPosition, bool includeView);
    /// Adds or replaces the stats, equipment, side and behaviour, at the difficulty of the current level.
    void SetZoneObjectStatData(const Ref<GameEntity>& entity, const Ref<ZoneObjectStatsData>& stats,
                               bool appliesDifficultyScaling);
    /// Keeps x and z off the rim of the level's map.
    Vector3 ClampZoneObjectPosition(const std::string& levelId, Vector3 spawnPos);
    /// Stretches a wall along the map, or a cloud over its area.
    void ScaleCloud(const Ref<GameEntity>& entity, const Ref<ZoneObjectData>& record, const std::string& zoneLevelId,
                    const std::string& templatePath);
    Ref<GameEntity> CreateCloud(const std::string& objectId);
    /// An empty id fits the default figurehead. A ship without the pivot "figurehead" stays as it is.
    Ref<GameEntity> CreateShipFigurehead(const Ref<GameEntity>& ship, const std::string& figureheadId);

    // Equipment, behaviour and PvP opponents.
    void AttachEquipments(const Ref<GameEntity>& entity, const EquipmentList& equipmentList,
                          float weaponDifficultyMultiplier, float armorDifficultyMultiplier, bool IsWeaponReady);
    /// The ship goes back to roaming, but remembers who hit it and where it came from.
    void ReplaceAIComponent(const Ref<GameEntity>& entity, const Ref<ZoneObjectStatsData>& stats);
    /// Picks the behaviour that suits the opponent's equipment. Outside a PvP battle it flees.
    void AddAIOpponentComponent(const Ref<GameEntity>& entity, Vector3 spawnPosition, bool isPvp);
    Ref<GameEntity> CreateOpponentZoneObject(const std::string& zoneObjectId, const std::string& zoneLevelId,
                                             const std::string& zoneLayerId,
                                             const Ref<RuntimeProfileData>& opponentData, Vector3 spawnPosition);

    // Shots, effects and sounds.
    Ref<GameEntity> CreateBullet(Vector3 shootPos, const Ref<GameEntity>& shooter, Vector3 targetPos,
                                 const Ref<WeaponData>& weaponData, float weaponLevel, float damage,
                                 const Ref<GameEntity>& AoeIndicator, const std::string& logMessage, bool isInstant);
    /// None when the weapon leaves no trail.
    Ref<GameEntity> CreateBulletTrailEntity(const Ref<WeaponData>& weaponData, const Ref<GameEntity>& followEntity);
    Ref<GameEntity> CreateBulletTrailEntity(const std::string& weaponId, const Ref<GameEntity>& followEntity);
    Ref<GameEntity> CreateAoeIndicator(Vector3 position, const Ref<WeaponData>& weaponData, float time);
    Ref<GameEntity> CreateAoeIndicator(Vector3 position, const std::string& weaponId, float time);
    /// None for an empty or unknown id. `onComplete` runs when an effect that flies to a panel arrives.
    Ref<GameEntity> CreateVFX(const std::string& vfxId, Vector3 pos, const Ref<GameEntity>& parent = {},
                              Action<> onComplete = {});
    Ref<GameEntity> CreateVFX(const Ref<VFXData>& vfxData, Vector3 pos, const Ref<GameEntity>& parent = {},
                              Action<> onComplete = {});
    /// None for an empty or unknown id. The caller sets up the audio source.
    Ref<AudioEntity> CreateAudio(const std::string& audioId, Vector3 position);
    Ref<AudioEntity> CreateAudio(const Ref<AudioData>& audioData, Vector3 position);

    // Clean-up. It re-enters itself when the last member of a group takes its spawner with it.
    /// Runs by itself just before a game entity is destroyed.
    void CleanupEntity(const Ref<GameEntity>& entity);
    void CleanupZoneLevelEntity(const Ref<GameEntity>& entity);
    /// Takes an entity that is marked `DestroyZoneEntity` out of play and out of its spawner's group.
    void CleanupZoneEntity(const Ref<GameEntity>& entity);
    /// Whether some spawner held the entity.
    bool TryRemoveFromGroupSpawner(const Ref<GameEntity>& entity, const std::string& zoneLevelId);
    bool TryRemoveFromGroupSpawner(std::uint64_t uniqueId);
    /// The bookkeeping for a caller that has taken the id out of the spawner itself.
    void ForceRemoveFromGroupSpawner(const Ref<GameEntity>& groupSpawnerEntity, std::uint64_t uniqueId);

private:
    /// What the weapons, armour and hit points of computer-steered ships are multiplied by.
    struct Difficulty {
        float weapons = 1;
        float armors = 1;
        float hp = 1;
    };

    /// A missing template is reported, and a stand-in takes its place.
    std::string TemplatePath(const std::string& templateId);
    Ref<GameEntity> CreateObject(const ObjectData& record, std::uint64_t uniqueId, int level);
    /// An entity with a resource and a view, whose HUD pivot is the one that the view names.
    Ref<GameEntity> CreateShownEntity(const std::string& templateId);
    void AddObjectHUD(GameEntity& entity, const ObjectData& record);
    void ShowIcon(GameEntity& entity, const std::string& icon);
    bool IsMinimapNavigator(const std::string& typeId);
    Ref<LevelDetailsData> CurrentLevel();

    /// None for an empty id, and for an unknown one, which is reported.
    Ref<OrderListData> FindOrderList(const std::string& orderListId);
    static void AddOrderList(GameEntity& entity, const Ref<OrderListData>& data);
    void AddStagedOrderList(GameEntity& entity, const OrderListData& shared, int level);
    void AddGridEquipment(GameEntity& entity, const GridObjectData& record, int level);
    void AddShipFittings(GameEntity& entity, const Ref<GridObjectData>& record);
    CrewMemberComponent DescribeCrewMember(const Ref<CrewMemberData>& record, std::uint64_t uniqueId);

    void AddGroupSpawning(GameEntity& entity, const Ref<ZoneObjectData>& record);
    ZoneObjectStatsComponent PlayerShipStats();
    ZoneObjectStatsComponent ComputerShipStats(const ZoneObjectStatsData& stats, float hpMultiplier);
    Difficulty CurrentDifficulty(bool appliesDifficultyScaling);
    Difficulty LevelDifficulty(const LevelDetailsData& level);
    Ref<Weapon> MakeWeapon(const Ref<EquipmentData>& equipment, int level, bool isPlayers);
    Ref<ZoneObjectData> OpponentShipRecord(const RuntimeProfileData& profile);
    void AddOpponentStats(const Ref<GameEntity>& entity, const Ref<RuntimeProfileData>& profile,
                          const Ref<ZoneObjectStatsData>& shipStats, const ZoneObjectStatsData& ownStats);

    void ShowInterfaceEffect(const Ref<GameEntity>& effect, const VFXData& record, Vector3 pos, Action<> onComplete);
    void FlyToPanel(const Ref<GameEntity>& effect, const VFXData& record, Vector3 pos, Action<> onComplete);
    void PlayEffectAudio(const VFXData& record, Vector3 pos);
    void ShowDynamicIcon(GameEntity& effect, const VFXData& record);

    bool StopRespawningIfZoneCompleted(GameEntity& spawner);
    void DestroySpawnerIfEmptied(const Ref<GameEntity>& spawner);

    Injected<DataProviderSystem> dataProvider;
    Injected<DatabaseService> database;
    Injected<SpriteAtlasService> atlasService;
    Injected<AudioService> audioService;
    Injected<brinehold::HUD_Service> HUD_Service;
    Injected<FactoryGUI> factoryGUI;
    Injected<GUIService> guiService;
    Injected<GameBackgroundCalculator> gameBackgroundCalculator;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<RuntimeConquestDataService> runtimeConquestDataService;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoaderSystem;
    Injected<IGameDataProvider> gameDataProvider;
    Injected<CrewFSMProvider> crewFsmProvider;
    Injected<CrewService> crewService;
    Injected<CommandSystem> commandSystem;
    Injected<FleetService> fleetService;
};

}  // namespace brinehold
