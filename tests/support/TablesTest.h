#pragma once

#include <string>

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/store/DatabaseService.h"
#include "platform/json/Json.h"
#include "support/NotedAnalytics.h"
#include "support/platform/ApplicationTest.h"

namespace brinehold {

/// The fixture for rules that read static tables: a real save store and data provider, a blank player, a blank game
/// configuration, and only the tables that the test gives.
class TablesTest : public ApplicationTest {
protected:
    TablesTest();

    /// Loads `rows`, a JSON list, as the table stored under `key`.
    template <class Root>
    void GiveTable(const std::string& key, const std::string& rows) {
        Store(key, FromJson<Ref<Root>>(R"({"root":)" + rows + "}", key, {.strict = true}));
    }

    /// Fills the resource table and leaves the three other grid-object tables empty.
    void GiveGridObjects(const std::string& rows);

    template <class Record>
    void Store(const std::string& key, const Ref<Record>& record) {
        database->Set(key, record, /*persist=*/false, /*flush=*/false);
    }

    const Ref<NotedAnalytics> analytics = NotedAnalytics::Install();
    Injected<DatabaseService> database;
    Injected<DataProviderSystem> data;
    const Ref<GameConfig> config = MakeRef<GameConfig>();
    const Ref<RuntimePlayerData> player = MakeRef<RuntimePlayerData>();
    const Ref<RuntimeProgressionData> progression = MakeRef<RuntimeProgressionData>();
};

}  // namespace brinehold
