#include "commands/logic/levels/FortArenaLogic.h"

#include "commands/logic/IGameLogic.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/FortArenaData.h"
#include "data/records/sea/ZoneObjectData.h"
#include "platform/core/Lists.h"

namespace brinehold {

FortArenaInfo FortArenaLogic::GetFortArenaInfo(const std::string& fortArenaId) {
    const Ref<FortArenaData> arena = gameLogic.DataProviderSystem().GetFortArenaData(fortArenaId);
    const auto shipsOf = [this](const std::string& objectId) {
        const Ref<ZoneObjectData> defender = gameLogic.DataProviderSystem().GetZoneObjectData(objectId);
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
