#pragma once

#include <string>
#include <vector>

#include "data/versions/DataMigratorBlock.h"
#include "migrations/DataMigratorBlock0_16_2to0_17_0.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class RuntimeCrewDataService;
class RuntimeLevelDataService;
struct RuntimeGridObjectData;
struct RuntimeProgressionData;

/// Brings older saves in line with the crew-slot count, the camp tutorial, the mailbox and the new converter: a retired
/// A/B test ends, purchased slots are recounted, the camp tutorial runs again, and the mailbox and up to eight
/// converters appear on the camp areas the player has already cleared.
class DataMigratorBlock0_17_0to0_18_0 : public DataMigratorBlock {
public:
    static constexpr char BH_11_EZ[] = "bh-11-ez";
    static constexpr char BH_11_CONTROL[] = "bh-11-ct";
    static constexpr int newBaseCrewCount = 2;
    static constexpr int maxCrewCount = 30;

    struct Placement {
        bool mailbox;
        int x;
        int y;
        int pirateLevel;
        const char* cloudId;
    };
    static const std::vector<Placement>& PlacementChain();
    /// The objects that clearing a cell moves rather than deletes, before any building is placed. Each run starts from
    /// these afresh and adds the buildings it places, so that clearing a later cell moves them too.
    static DataMigratorBlock0_16_2to0_17_0::IdSet ImportantObjectIds();
    static Ref<RuntimeGridObjectData> GetMailBoxBuilding(int x, int y);
    static Ref<RuntimeGridObjectData> GetConverterBuilding(int x, int y);
    /// Whether the player's registered A/B test has one of these variant keys.
    static bool IsInVariant(const std::vector<std::string>& variantKeys);
    /// Undoes the player's A/B variant when it belongs to one of the given tests, and forgets the maps it changed.
    static void CleanUpRetiredVariant(const std::vector<std::string>& variantKeys);

    void PreExecute() override;
    void Execute() override;

private:
    void MigrateCrewSlots();
    void ResetCampTutorial();
    void MigrateNewBuildings();

    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<RuntimeCrewDataService> runtimeCrewDataService;
    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
