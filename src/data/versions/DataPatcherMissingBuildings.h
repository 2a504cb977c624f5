#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class RuntimeLevelDataService;
class RuntimeProgressionDataService;
struct CampBuildingsData;
struct RuntimeLevelData;

/// How many converters of one type the player is owed and has, both counted in converters of tier 0.
struct ConverterBuildingData {
    std::string TypeId;
    int CountHowManyShouldHave = 0;
    int CountHowManyItHas = 0;
};

/// Repairs the saved camp before it is loaded. A building that the player should have by now, and has nowhere, goes
/// back on its cell, and what stood there is mailed. Missing converters are mailed themselves.
class DataPatcherMissingBuildings {
public:
    DataPatcherMissingBuildings();

    /// Changes the camp's record in place, and tells analytics what was missing.
    void TryToApplyPatch();
    /// Both return the ids that they gave back.
    std::vector<std::string> ApplyPatchToBuildings(const Ref<RuntimeLevelData>& runtimeLevelData);
    std::vector<std::string> ApplyPatchToConverters(const Ref<RuntimeLevelData>& runtimeLevelData);

private:
    using Levels = std::vector<Ref<RuntimeLevelData>>;

    Levels WithPremiumLand(const Ref<RuntimeLevelData>& camp);
    bool IsDue(const CampBuildingsData& row, const RuntimeLevelData& camp);
    bool IsLevelUnlocked(const CampBuildingsData& row);
    bool IsItemDiscovered(const CampBuildingsData& row);
    std::vector<std::string> DiscoveredItemsContaining(const std::string& part);

    /// The id to put on the row's cell, if any.
    std::optional<std::string> FindMissingBuilding(const CampBuildingsData& row, const Ref<RuntimeLevelData>& camp);
    std::optional<std::string> FindMissingWonder(const CampBuildingsData& row, const Levels& levels);
    bool IsWonderDiscovered(const CampBuildingsData& row);
    std::vector<std::string> GetAllDiscoveredWondersOfType(const CampBuildingsData& row);
    std::string GetDiscoveredWonderTierPlusOne(const CampBuildingsData& row);
    void SwapOrRemoveItemAndSendItToMailbox(const CampBuildingsData& row, RuntimeLevelData& camp);

    std::vector<ConverterBuildingData> GrabConvertersUserShouldHave(const RuntimeLevelData& camp);
    void ReduceAllConvertersToTier0(std::vector<ConverterBuildingData>& tallies, const Levels& levels);
    int GetMaxTierOfConverterDiscovered(const std::string& converterTypeId);

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    std::vector<std::string> importantBuildingsNamesToIgnoreWhenSwapping;
};

}  // namespace brinehold
