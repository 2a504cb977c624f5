/*
 * Compares the level of the triggering piece with the highest in its record, and either switches
 * its order list to the evolution state or runs the level-up command on it.
 */
#include "commands/equipment/BeginEvolutionCommand.h"

#include "app/base/constants/CommandTypes.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/enums/OrderListState.h"
#include "data/records/equipment/EquipmentData.h"
#include "entities/GameEntity.h"
#include "entities/components/GridComponents.h"
#include "entities/components/OrderListComponent.h"

namespace brinehold {

void BeginEvolutionCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const Ref<GameEntity>& trigger = run.trigger;
    if (!trigger || !trigger->hasGridEquipment() || !trigger->hasOrderList()) {
        return;
    }
    const Ref<EquipmentData> record = dataProviderSystem->GetEquipmentData(trigger->gridEquipment().EquipmentId);
    if (!record) {
        return;
    }
    if (record->maxLevel == trigger->gridEquipment().Level) {
        trigger->orderList().currentState = OrderListState::Evolution;
    } else {
        // The callback of this run is not passed on. The form without a place logs its own
        // failures, so the tail still follows if the level-up throws.
        commandSystem->Execute({}, Constants::COMMAND_LEVEL_UP_EQUIPMENT_COMMAND, trigger);
    }
}

}  // namespace brinehold
