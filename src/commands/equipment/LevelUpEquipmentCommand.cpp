/*
 * Raises the level of the equipment that triggered the command, then plays a scene that shows the
 * result. The level is written to the entity and to the ship's records before the scene starts, so
 * the panel reads the new value. One callback ends the show, whether the panel's button runs it or
 * a caught exception does.
 */
#include "commands/equipment/LevelUpEquipmentCommand.h"

#include <exception>

#include "analytics/AnalyticTracker.h"
#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/WorldIds.h"
#include "commands/equipment/HighlightCameraSettings.h"
#include "commands/equipment/LevelUpScene.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/enums/OrderListState.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/GridComponents.h"
#include "entities/components/OrderListComponent.h"
#include "island/selection/ObjectSelectorHUDSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/render/world/Camera.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

void LevelUpEquipmentCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const Ref<GameEntity> equipment = run.trigger;
    if (!equipment || !equipment->hasGridEquipment()) {
        // Leaving here or at the next check happens before any HUD or camera is touched, so there
        // is nothing to undo and the tutorial is not notified.
        return;
    }
    const Ref<EquipmentData> record = dataProviderSystem->GetEquipmentData(equipment->gridEquipment().EquipmentId);
    if (!record) {
        return;
    }
    const auto scene = MakeRef<LevelUpScene>(equipment);
    // The callback holds a reference to the scene, and that keeps the scene alive once this method
    // has returned and only delayed steps and the panel remain.
    const auto complete = [this, scene, equipment] {
        scene->Finish();
        scene->objectSelectorHUDSystem->ShowIdleHUDForEntity(equipment);
        tutorialService->Notify(Constants::EQUIPMENT_LEVEL_UP_COMPLETE_TUTORIAL_ID);
    };
    try {
        RaiseLevel(*equipment, *record);
        const CameraService& cameras = *scene->cameraService;
        scene->Play(cameras.HighlightCamera->GetNode().GetScript<HighlightCameraSettings>()->Values(), complete);
    } catch (const std::exception& error) {
        // The common ending runs here too, since the panel whose button would have run it may
        // never open. A level that was already raised stays raised.
        ErrorReporting::RecordException("[LevelUpEquipmentCommand]",
                                        Format("Exception in command body: {0}", error.what()));
        complete();
    }
}

void LevelUpEquipmentCommand::RaiseLevel(GameEntity& equipment, const EquipmentData& record) {
    // With a maxLevel of 10, going from 9 to 10 puts a piece that has an evolution output into the
    // Evolution state, while one without an output loses its order list. Going from 8 to 9 does
    // neither.
    const int level = ++equipment.gridEquipment().Level;
    const bool evolves = !record.evolutionOutput.empty();
    if (evolves && level == record.maxLevel) {
        equipment.orderList().currentState = OrderListState::Evolution;
        equipment.gridEquipment().IsEvolving = true;
    } else if (!evolves && level >= record.maxLevel && equipment.hasOrderList()) {
        equipment.RemoveOrderList();
    }
    UpdateShipRecords(equipment);
    AnalyticTracker::TrackWeapon("level_up", runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId,
                                 record.id, level, "", {}, "");
}

// Both ids must match, so another piece with the same Id but a different UniqueId keeps its level.
// The two lists are searched separately, and a list without the piece is left as it is.
void LevelUpEquipmentCommand::UpdateShipRecords(const GameEntity& equipment) {
    const auto isThisPiece = [&](const Ref<RuntimeShipEquipmentData>& piece) {
        return piece->Id == equipment.objectId() && piece->UniqueId == equipment.uniqueId();
    };
    const Ref<RuntimeShipData> ship = runtimeShipDataService->GetRuntimeShipData();
    for (const auto* pieces : {&ship->AvailableEquipments, &ship->ActiveEquipments}) {
        if (const Ref<RuntimeShipEquipmentData> piece = Lists::FindFirst(*pieces, isThisPiece)) {
            piece->Level = equipment.gridEquipment().Level;
        }
    }
}

}  // namespace brinehold
