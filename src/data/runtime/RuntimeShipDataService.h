#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/queries/ICacheHandler.h"
#include "data/records/enums/CrewSkillType.h"
#include "data/records/enums/EquipmentSpecialtyType.h"
#include "data/records/enums/ShipBoostUpdateType.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
class DataProviderSystem;
class GameEntity;
class GridService;
class RuntimeCrewDataService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeShipStrengthDataService;
struct CrewFusionData;
struct CrewSkillData;
struct LevelDetailsData;
struct RuntimeGridObjectData;
struct RuntimePlayerCrewMemberData;
struct RuntimeShipData;
struct RuntimeShipEquipmentData;

/// The player's ship: its record, the boosts that crew and figurehead give it, and what is fitted to it.
/// Nothing here follows changes by itself: whoever changes the crew or the deck calls the matching update or refresh.
class RuntimeShipDataService : public ICacheHandler {
public:
    /// Pairs of an id and a level.
    using Fittings = std::vector<std::pair<std::string, int>>;

    Ref<RuntimeShipData> GetRuntimeShipData();
    void ClearCache() override { record = nullptr; }
    void UpdateShipStrength();

    // Boosts. A percentage is a fraction, and the sum of each kind stops at the cap of its crew skill.

    /// Works all boosts out afresh from the crew on board and the figurehead.
    void UpdateShipBoosts(ShipBoostUpdateType type);
    void ResetShipBoosts();

    float GetShipMaxBoostedHp();
    float GetShipMaxBoostedSpeed();
    /// These three have no cap, and their percentage applies to the base value alone.
    float GetShipMaxBoostedAcceleration();
    float GetShipMaxBoostedTurnSpeed();
    float GetShipMaxBoostedTurnAcceleration();

    void AddShipHpBoost(float value, bool isPercentage);
    void AddShipHpPercentageBoost(float value);
    void AddShipHpFlatBoost(float value);
    void AddShipSpeedBoost(float value, bool isPercentage);
    void AddShipSpeedPercentageBoost(float value);
    void AddShipSpeedFlatBoost(float value);
    void AddShipAccelerationBoost(float value, bool isPercentage);
    void AddShipAccelerationPercentageBoost(float value);
    void AddShipAccelerationFlatBoost(float value);
    void AddShipTurnSpeedBoost(float value, bool isPercentage);
    void AddShipTurnSpeedPercentageBoost(float value);
    void AddShipTurnSpeedFlatBoost(float value);
    void AddShipTurnAccelerationBoost(float value, bool isPercentage);
    void AddShipTurnAccelerationPercentageBoost(float value);
    void AddShipTurnAccelerationFlatBoost(float value);
    void AddShipArmorBoost(float value, bool isPercentage);
    void AddShipArmorPercentageBoost(float value);
    void AddShipArmorFlatBoost(float value);
    void AddShipWeaponBoost(float value, bool isPercentage);
    void AddShipWeaponPercentageBoost(float value);
    void AddShipWeaponFlatBoost(float value);
    void AddShipLifeStealBoost(float value, bool isPercentage);
    void AddShipLifeStealPercentageBoost(float value);
    void AddShipLifeStealFlatBoost(float value);
    void AddShipReloadTimeBoost(float value, bool isPercentage);
    void AddShipReloadTimePercentageBoost(float value);
    void AddShipReloadTimeFlatBoost(float value);

    void AddShipArmorBoost(EquipmentSpecialtyType specialty, float value, bool isPercentage);
    void AddShipArmorPercentageBoost(EquipmentSpecialtyType specialty, float value);
    void AddShipArmorFlatBoost(EquipmentSpecialtyType specialty, float value);
    void AddShipWeaponBoost(EquipmentSpecialtyType specialty, float value, bool isPercentage);
    void AddShipWeaponPercentageBoost(EquipmentSpecialtyType specialty, float value);
    void AddShipWeaponFlatBoost(EquipmentSpecialtyType specialty, float value);
    static void AddShipEquipmentBoost(OrderedMap<EquipmentSpecialtyType, float>& boosts,
                                      EquipmentSpecialtyType specialty, float value, float cap);

    // What is fitted. A piece is told by its id and unique id.

    /// The ship as an object on its own level; empty when that was never saved.
    Ref<RuntimeGridObjectData> GetRuntimeShipGridObjectData();
    Fittings GetShipEquipmentList();
    Fittings GetShipFigureheadList();
    bool IsActiveEquipment(const Ref<RuntimeShipEquipmentData>& item);
    bool IsNewEquipment(const Ref<RuntimeShipEquipmentData>& item);
    bool IsNewFigurehead(const Ref<RuntimeShipEquipmentData>& item);
    void CleanUpNewEquipment();
    void CleanUpNewFigureheads();
    /// The player no longer owns the entity. Does nothing unless it is a figurehead.
    void CleanUpRemovedFigurehead(const Ref<GameEntity>& entity);
    /// Empty when the ship has no such part.
    std::string ShipPartObjectIdForType(const std::string& partType);

    // These read the live entities, so the ship's level must be loaded.

    /// Whatever stands on deck without being owned is reported and destroyed, here and for the figurehead.
    void RefreshActiveEquipment();
    void RefreshActiveFigurehead(bool updateBoosts);
    void RefreshShipComponentData();
    /// After the ship or a part has gone up a level. It also repairs the ship and sets the size of the crew. Without
    /// the level's details the hull's statistics and the crew's size stay as they are; the caller reports that.
    void UpdateShipStats(const Ref<LevelDetailsData>& levelDetails);
    float GetShipPartSpeedBonus();
    int GetShipPartHPBonus();
    int GetShipPartCrewBonus();

private:
    float PercentageCap(CrewSkillType skill);
    void AddCapped(float& boost, float value, CrewSkillType skill);
    void AddCrewMemberBoosts(const RuntimePlayerCrewMemberData& member);
    void AddSkillBoost(const CrewSkillData& skill, const CrewFusionData& fusion, int fusionLevel);
    void AddFigureheadBoosts(const std::string& figureheadId, bool announce);

    void ReportUnowned(const GameEntity& entity, const std::string& name, std::string message,
                       const std::string& idLabel);
    void RemoveFromDeck(const std::vector<Ref<GameEntity>>& entities);

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<DatabaseService> database;
    Injected<GridService> gridService;
    Injected<RuntimeShipStrengthDataService> runtimeShipStrengthDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Ref<RuntimeShipData> record;
};

}  // namespace brinehold
