/*
 * Binds the save store, the data provider and the runtime services, opens the store, and puts the
 * fixture's blank records into it under their keys. Tests then add the tables they need.
 */
#include "support/TablesTest.h"

#include "data/records/island/GridObjectData.h"
#include "data/runtime/RuntimeConquestDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "platform/inject/Container.h"

namespace brinehold {

TablesTest::TablesTest() {
    Container& container = Slot<Container>();
    container.BindSingle<DatabaseService>();
    container.BindSingle<DataProviderSystem>();
    container.BindSingle<RuntimeConquestDataService>();
    container.BindSingle<RuntimePlayerDataService>();
    container.BindSingle<RuntimeProgressionDataService>();
    database->Initialize();
    Store("default_game_config", config);
    Store("player_data", player);
    Store("progression_data", progression);
}

void TablesTest::GiveGridObjects(const std::string& rows) {
    GiveTable<GridObjectDataRoot>("resource_grid_objects_data_root", rows);
    // These get an empty list rather than no table at all, so a lookup across all four kinds finds
    // each one present.
    for (const std::string table : {"chest", "equipment", "ship"}) {
        GiveTable<GridObjectDataRoot>(table + "_grid_objects_data_root", "[]");
    }
    // Drops what the provider may have kept from tables given earlier.
    data->ClearCache();
}

}  // namespace brinehold
