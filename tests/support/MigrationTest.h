#pragma once

#include <string>
#include <vector>

#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "data/store/DatabaseService.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/json/Json.h"
#include "support/GameTest.h"

namespace brinehold {

/// A save as an old build left it, for the tests of the blocks that bring it up to date: its records, and the levels
/// that it stored.
class MigrationTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    DatabaseService& Store() { return Get<DatabaseService>(); }
    RuntimePlayerData& PlayerRecord() { return *Get<RuntimePlayerDataService>().GetRuntimePlayerData(); }
    RuntimeProgressionData& Progression() { return *Get<RuntimeProgressionDataService>().GetRuntimeProgressionData(); }
    RuntimeCrewData& Crew() { return *Get<RuntimeCrewDataService>().GetRuntimeCrewData(); }
    RuntimeShipData& Ship() { return *Get<RuntimeShipDataService>().GetRuntimeShipData(); }

    /// Stores the level's record, read from `json`, under its id.
    Ref<RuntimeLevelData> StoreLevel(const std::string& id, const std::string& json) {
        const auto level = FromJson<Ref<RuntimeLevelData>>(json, id);
        level->levelId = id;
        Store().Set("runtime_" + id, level, true, false);
        return level;
    }

    /// Stores a level that holds only these grid objects, a JSON list.
    Ref<RuntimeLevelData> GiveLevel(const std::string& id, const std::string& objects = "[]") {
        return StoreLevel(id, R"({"runtimeGridObjects": )" + objects + "}");
    }

    Ref<RuntimeLevelData> Stored(const std::string& id) { return Store().Get<Ref<RuntimeLevelData>>("runtime_" + id); }

    /// Each grid object as "id x,y".
    static Texts Layout(const RuntimeLevelData& level) {
        return Lists::Select(level.runtimeGridObjects, [](const auto& object) {
            return Format("{0} {1},{2}", object->id, object->x, object->y);
        });
    }
};

}  // namespace brinehold
