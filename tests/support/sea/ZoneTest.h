#pragma once

#include <string>

#include "data/records/AllTables.h"
#include "data/records/save/RuntimePlayerData.h"
#include "entities/components/AllComponents.h"
#include "support/FactoryTest.h"

namespace brinehold {

/// The player's ship "me", at the origin of the first zone. A test adds the zone objects that it sails among; the
/// templates "hull" (a ship) and "buoy" (anything else afloat) are there for their rows.
class ZoneTest : public FactoryTest {
protected:
    static constexpr char Zone[] = "zone_level_0_rev";

    ZoneTest() {
        AddTemplate("hull", "<seaShip/>");
        AddTemplate("buoy", "<seaObject/>");
        AddRows<ZoneObjectsDataRoot>("zone_objects_data",
                                     R"([{"objectId": "me", "template": "hull", "statsId": "me"}])");
        AddRows<ZoneObjectStatsDataRoot>("zone_objects_stats_data", R"([
            {"statsId": "me", "hp": 100, "hpCap": 100, "movementType": "Player", "groupId": ["player"]}])");
        save->currentLevelId = Zone;
        save->currentZoneLevelId = Zone;
        ship = Make("me", {0, 0, 0});
    }

    /// Where `at` says, even outside the zone's bounds, which the factory would keep it in.
    Ref<GameEntity> Make(const std::string& id, Vector3 at) {
        const Ref<GameEntity> entity = factory.CreateZoneObject(id, Zone, "", at, true);
        entity->SetPosition(at);
        return entity;
    }

    Ref<GameEntity> ship;
};

}  // namespace brinehold
