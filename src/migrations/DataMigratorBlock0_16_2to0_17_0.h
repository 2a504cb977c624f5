#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "data/versions/DataMigratorBlock.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class RuntimeLevelDataService;
class TutorialService;
struct RuntimeGridObjectData;
struct RuntimeLevelData;
struct RuntimeProgressionData;

/// Tidies the camp of older saves: the quest building, the fisherman and the camp chests had been placed more than
/// once, or too early, and players far enough along receive the crew-fusion building.
///
/// A building that needs cells clears them with a fixed rule, shared with the next camp block: an important object in
/// the way takes the place of the first ordinary object, which is lost; any other object in the way is lost; clouds
/// stay.
class DataMigratorBlock0_16_2to0_17_0 : public DataMigratorBlock {
public:
    using IdSet = std::unordered_set<std::string>;

    /// Buildings, chests, crates, production, quest and pet objects and equipment: never simply deleted.
    static const IdSet& ImportantObjectIds();
    static bool IsImportantObject(const std::string& id);
    static bool ContainsGridObject(const std::vector<Ref<RuntimeGridObjectData>>& runtimeGridObjects,
                                   const std::string& objectId);
    static void EmptyCell(RuntimeLevelData& runtimeLevelData, int x, int y, const IdSet& importantObjectIds);
    static void ReplaceWithNonImportantObject(RuntimeLevelData& runtimeLevelData,
                                              RuntimeGridObjectData& importantObject, const IdSet& importantObjectIds);
    static Ref<RuntimeGridObjectData> GetCrewFusionBuilding();

    void Execute() override;

private:
    void TidyCamp(RuntimeLevelData& camp, const RuntimeProgressionData& progression);
    void MigrateCrewFusionBuilding();

    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<TutorialService> tutorialService;
    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
