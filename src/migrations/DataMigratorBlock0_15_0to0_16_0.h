#pragma once

#include <string>
#include <vector>

#include "data/versions/DataMigratorBlock.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class RuntimeCrewDataService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class RuntimeShipDataService;
class TutorialService;
struct RuntimeCrewData;
struct RuntimePlayerData;
struct RuntimeProgressionData;
struct RuntimeShipData;

/// The early seas were redrawn, so players who had not left the first two zones start over. One who never reached
/// the camp loses the whole save; one who did keeps the camp and moves to the redrawn zone, leaving the other islands
/// with the crew and equipment found there. Either way the progress-reset panel greets them once.
class DataMigratorBlock0_15_0to0_16_0 : public DataMigratorBlock {
public:
    static const std::vector<std::string>& AbVariantKeys();
    /// The interface that the tutorials would have opened, a new list each time.
    static std::vector<std::string> GetTutorialEnabledUIs();

    void PreExecute() override;
    void Execute() override;

private:
    bool IsInEarlyZone(const RuntimePlayerData& player) const;
    /// Whether the island leaves the visited list; the camp only sheds its retired buildings.
    bool DropVisitedIsland(const std::string& islandId);
    bool HasVisitedIslandList() const;

    Ref<RuntimePlayerData> runtimePlayerData();
    Ref<RuntimeProgressionData> runtimeProgressionData();
    Ref<RuntimeCrewData> runtimeCrewData();
    Ref<RuntimeShipData> runtimeShipData();

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<TutorialService> tutorialService;
};

}  // namespace brinehold
