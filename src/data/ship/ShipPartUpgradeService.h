#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class RuntimeCrewDataService;
class RuntimeShipDataService;
class UpgradeStatInfo;

/// Says what upgrading a ship part would change.
class ShipPartUpgradeService {
public:
    /// A line for each statistic that the part has a bonus for at `level`, the level being reached.
    std::vector<Ref<UpgradeStatInfo>> GetShipPartUpgrades(const std::string& typeId, int level);

private:
    Injected<DataProviderSystem> dataProvider;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
};

}  // namespace brinehold
