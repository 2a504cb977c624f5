/*
 * Builds the pre-fight summary of a fort by joining its arena row with the zone object row of each
 * ship listed there. Missing rows are reported and lower the result instead of throwing, so a
 * caller gets an answer either way.
 */
#include "commands/logic/levels/FortArenaLogic.h"

#include "analytics/errors/ErrorReporting.h"
#include "commands/logic/IGameLogic.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FortArenaData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "platform/core/Lists.h"

namespace brinehold {

FortArenaInfo FortArenaLogic::GetFortArenaInfo(const std::string& fortArenaId) {
    const Ref<FortArenaData> arena = gameLogic.DataProviderSystem().GetFortArenaData(fortArenaId);
    if (!arena) {
        // A table without the row shows an empty arena rather than failing the panel.
        ErrorReporting::RecordException("[FortArena] Missing Fort Arena.", "no fort arena row " + fortArenaId);
        return {.FortArenaId = fortArenaId, .TilemapGridLevel = fortArenaId};
    }
    const auto shipsOf = [this, &fortArenaId](const std::string& objectId) {
        const Ref<ZoneObjectData> defender = gameLogic.DataProviderSystem().GetZoneObjectData(objectId);
        if (!defender) {
            ErrorReporting::RecordException("[FortArena] Missing Defender.",
                                            "no zone object row " + objectId + " in fort arena " + fortArenaId);
            // A ship without a row adds nothing to the sum, and the remaining ships are still
            // counted.
            return 0;
        }
        // A group spawner counts as its initial group size: one lone ship and one group of 4 give
        // a ShipCount of 5.
        return defender->groupSpawnerType == GroupSpawnerType::None ? 1 : defender->groupInitSize;
    };
    return {
        .FortArenaId = fortArenaId,
        .TilemapArena = arena->tiledArena,
        .TilemapGridLevel = fortArenaId,
        .ShipCount = Lists::Sum(arena->ships, shipsOf),
        .FortArenaData = arena,
        .FortEquipment = arena->fortEquipment,
    };
}

}  // namespace brinehold
