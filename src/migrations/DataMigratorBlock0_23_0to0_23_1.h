#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/versions/DataMigratorBlock.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class RuntimeLevelDataService;
struct RuntimeLevelData;

/// Harvested resource containers whose timer still ran next to the seed generators could never be harvested again,
/// so they are taken away; and players who have sailed the first sea zone get the inventory button.
class DataMigratorBlock0_23_0to0_23_1 : public DataMigratorBlock {
public:
    static constexpr char FIRST_ZONE_ID[] = "zone_level_1_rev";
    static constexpr char INVENTORY_BUTTON[] = "level_hud.inventory_button";
    static constexpr char WOOD_RAW_HARVESTED[] = "wood_raw_harvested";
    static constexpr char ROPE_RAW_HARVESTED[] = "rope_raw_harvested";
    static constexpr char CLOTH_RAW_HARVESTED[] = "cloth_raw_harvested";
    static constexpr char IRON_RAW_HARVESTED[] = "iron_raw_harvested";
    static constexpr char SALT_RAW_HARVESTED[] = "salt_raw_harvested";
    static constexpr char WHEAT_RAW_HARVESTED[] = "wheat_raw_harvested";

    using SeedGenerators = std::vector<std::pair<std::string, std::vector<std::string>>>;
    /// Each seed generator with the island levels where it stands.
    static SeedGenerators GetMigratorTiledData();

    void Execute() override;

private:
    void MigrateResources(const SeedGenerators& generators);
    void EnableInventoryUI();
    void RemoveResourceContainersOnCooldown(RuntimeLevelData& runtimeLevelData);
    void RemoveResourceContainerOnCooldown(RuntimeLevelData& runtimeLevelData,
                                           const std::string& harvestedContainerObjectType);

    Injected<RuntimeLevelDataService> runtimeLevelDataService;
};

}  // namespace brinehold
