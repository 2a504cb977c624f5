/*
 * Sets up and clears the state that the query methods share: the table access, the two
 * configurations and the grid object index. The configurations are fetched on first use and kept
 * until `ClearCache`.
 */
#include "data/queries/DataProviderSystem.h"

#include "app/base/constants/DataKeys.h"
#include "data/queries/GridObjectIndex.h"
#include "data/queries/StaticTables.h"
#include "data/records/config/GameConfig.h"
#include "data/records/config/NamingConfig.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/store/DatabaseService.h"
#include "entities/GameMatcher.h"

namespace brinehold {

// `tables` is built from `database`, so `database` must stay declared before it in the class.
DataProviderSystem::DataProviderSystem()
    : offGridShipPartMatcher(GameMatcher::AllOf(GameMatcher::ObjectData, GameMatcher::OffGrid, GameMatcher::ShipPart)),
      tables(std::make_unique<StaticTables>(database)) {}

// Defined here because the header only forward-declares `StaticTables`, and `std::unique_ptr`
// needs the complete type to delete it.
DataProviderSystem::~DataProviderSystem() = default;

void DataProviderSystem::ClearCache() {
    gameConfig = nullptr;
    namingConfig = nullptr;
    gridObjects.reset();
    tables->DropIndices();
}

Ref<GameConfig> DataProviderSystem::GetGameConfig() {
    // An empty result is not remembered, so a call made before the tables are loaded does no harm
    // to later ones.
    if (!gameConfig) {
        gameConfig = tables->RootOrNone<GameConfig>(Constants::DB_KEY_DEFAULT_GAME_CONFIG);
    }
    return gameConfig;
}

Ref<NamingConfig> DataProviderSystem::GetNamingConfig() {
    if (!namingConfig) {
        namingConfig = tables->RootOrNone<NamingConfig>(Constants::DB_KEY_NAMING_CONFIG);
    }
    return namingConfig;
}

std::string DataProviderSystem::GetDataPath(const std::string& dataId) {
    return database->Get<std::string>(dataId);
}

int DataProviderSystem::PirateLevel() {
    return runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
}

}  // namespace brinehold
