#pragma once

#include <iterator>
#include <string>

#include "data/queries/DataProviderSystem.h"
#include "data/records/presentation/AssetManifest.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/store/DatabaseService.h"
#include "entities/Contexts.h"
#include "entities/factory/EntityFactory.h"
#include "platform/json/Json.h"
#include "platform/scene/Templates.h"
#include "support/GameTest.h"

namespace brinehold {

/// The running game, for tests that make entities from a few rows and templates of their own.
class FactoryTest : public GameTest {
protected:
    explicit FactoryTest(const PlayerOptions& options = {}) : GameTest(options) {}

    /// Puts `rows`, a JSON list, in front of the table's own, so that they win.
    template <class Root>
    void AddRows(const std::string& table, const std::string& rows) {
        const Root added = FromJson<Root>(R"({"root":)" + rows + "}", table, {.strict = true});
        auto& all = Get<DatabaseService>().GetTyped<Ref<Root>>(table + "_root")->root;
        all.insert(all.begin(), added.root.begin(), added.root.end());
        data.ClearCache();
    }

    void AddTemplate(const std::string& id, const std::string& xml) {
        Templates::Add("test/" + id, xml);
        AddRows<AssetManifest>("asset_manifest_data", R"([{"id":")" + id + R"(","path":"test/)" + id + R"("}])");
    }

    static Ref<GameEntity> Newest(const Matcher& matcher) {
        const auto entities = Contexts::sharedInstance().game.GetEntities(matcher);
        return *std::prev(entities.end());
    }

    DataProviderSystem& data = Get<DataProviderSystem>();
    EntityFactory& factory = Get<EntityFactory>();
    const Ref<RuntimePlayerData> save = Get<RuntimePlayerDataService>().GetRuntimePlayerData();
};

}  // namespace brinehold
