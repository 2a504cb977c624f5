#pragma once

#include <string>

#include "data/records/enums/RarityType.h"
#include "data/versions/DataMigratorBlock.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class RuntimeLevelDataService;
class RuntimeShipDataService;

/// Equipment levels now follow a scale that depends on rarity. Every piece the player owns is moved to the new scale
/// where it lies; common pieces that reach the new cap go on to evolve; and what the player had already put into
/// unfinished upgrade orders comes back by mail.
class DataMigratorBlock0_22_0to0_23_0 : public DataMigratorBlock {
public:
    /// An upgrade under way still finishes below this, and higher levels are cut to it.
    static constexpr int EQUIPMENT_OLD_MAX_LEVEL = 25;
    /// A common piece at this level or higher evolves.
    static constexpr int EQUIPMENT_COMMON_NEW_MAX_LEVEL = 19;

    static float GetEquipmentRarityMultiplier(RarityType rarityType);
    /// Empty for a resource without a letter of its own.
    static std::string GetEquipmentMailTemplate(const std::string& objectId);

    void PreExecute() override;
    void Execute() override;

private:
    void ReturnResourcesToMailBox();

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
};

}  // namespace brinehold
