/*
 * Answers for a tab whether a piece's level is loaded and which entity stands for the piece,
 * leaving both lookups to EquipmentLocation.
 */
#include "management_ui/shell/PieceTabViewPresenter.h"

#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "entities/GameEntity.h"
#include "management_ui/equipment/EquipmentLocation.h"

namespace brinehold {

bool PieceTabViewPresenter::IsLive(const RuntimeShipEquipmentData& record) const {
    return EquipmentLocation::IsLive(*runtimePlayerDataService->GetRuntimePlayerData(), record.LevelLocatedId);
}

Ref<GameEntity> PieceTabViewPresenter::EntityOf(const RuntimeShipEquipmentData& record) const {
    // The derived tab's Pieces() is asked on each call, so no list of entities is kept here.
    return EquipmentLocation::EntityOf(Pieces(), record);
}

}  // namespace brinehold
