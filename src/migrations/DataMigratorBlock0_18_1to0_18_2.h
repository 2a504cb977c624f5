#pragma once

#include <string>

#include "data/versions/DataMigratorBlock.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class RuntimeLevelDataService;

/// Two revisited islands changed their raw resource: iron became salt and cloth became wheat. The resources lying
/// there take the new kind, and harvested ones grow back full.
class DataMigratorBlock0_18_1to0_18_2 : public DataMigratorBlock {
public:
    static constexpr char SALT_ISLAND_KEY[] = "island_level_rev_9";
    static constexpr char WHEAT_ISLAND_KEY[] = "island_level_rev_10";

    static std::string IronToSaltIdConverter(const std::string& id);
    static std::string ClothToWheatIdConverter(const std::string& id);
    static int ValueForLevel(const std::string& levelId);

    void Execute() override;

private:
    void MigrateNewBuildings();
    void ConvertIsland(const std::string& levelId, const std::string& oldKind, const std::string& newKind,
                       std::string (*convert)(const std::string&));

    Injected<RuntimeLevelDataService> runtimeLevelDataService;
};

}  // namespace brinehold
