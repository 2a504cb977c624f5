/*
 * Spends a land healer on the nearest patch of dead land that accepts it. The candidates are
 * filtered and sorted first, then offered to the order list system one by one. If none accepts, a
 * healer on the grid stays there and the player sees a message, while one that is not on the grid
 * is used up.
 */
#include "commands/dead_land/HealDeadLandCommand.h"

#include <string>

#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/config/GameConfig.h"
#include "data/records/enums/TaskType.h"
#include "data/records/island/ObjectData.h"
#include "data/runtime/TaskEvents.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "entities/components/GridComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "island/grid/GridService.h"
#include "island/orders/OrderListSystem.h"
#include "platform/core/Lists.h"
#include "platform/ecs/Matcher.h"
#include "ui/terms/General.h"

namespace brinehold {

void HealDeadLandCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const Ref<GameEntity>& healer = run.trigger;
    if (!healer || !healer->hasObjectData() || healer->typeId() != Constants::OBJECT_TYPE_LAND_HEALER ||
        !healer->hasObjectContainer()) {
        return;
    }
    const float flightSeconds = dataProviderSystem->GetGameConfig()->landHealingFlyingAnimationLength;
    // Distances are measured from the target cell if there is one, otherwise from executePos. A
    // patch that refuses the order passes the healer on to the next nearest.
    for (const Ref<GameEntity>& deadLand : HealableNearestFirst(run.cell ? run.cell->position() : run.executePos)) {
        const Ref<GameEntity> cell = deadLand->grid().pivot;
        if (orderListSystem->AddDeadLandOrder(deadLand, healer, cell, flightSeconds)) {
            return;
        }
    }
    if (healer->hasGrid() && healer->grid().pivot) {
        factoryGUI->DisplayFloatingTextWorldPos(ScriptLocalization::General::NoDeadLand(), run.executePos);
    } else {
        UseUp(run);
    }
}

std::vector<Ref<GameEntity>> HealDeadLandCommand::HealableNearestFirst(Vector3 from) {
    constexpr Matcher DeadLandEntities = GameMatcher::AllOf(GameMatcher::DeadLand, GameMatcher::ObjectData);
    // Only patches on border cells qualify. The pivot is tested first because IsBorderCell and the
    // distance below both need it.
    const auto isHealable = [&](const Ref<GameEntity>& deadLand) {
        return deadLand->grid().pivot && gridService->IsBorderCell(deadLand->grid().pivot);
    };
    // Squared distances sort the same way as real ones and save the root: offsets of (3, 4) and
    // (6, 0) compare as 25 and 36.
    const auto distance = [&](const Ref<GameEntity>& deadLand) {
        return (deadLand->grid().pivot->position() - from).SqrMagnitude();
    };
    return Lists::OrderBy(Lists::Where(Contexts::sharedInstance().game.GetEntities(DeadLandEntities), isHealable),
                          distance);
}

void HealDeadLandCommand::UseUp(const CommandArguments& run) {
    // Copied up front, because the task event still needs the id after the destroy command has run
    // on the trigger.
    const std::string objectId = run.trigger->objectId();
    if (run.trigger->hasCommand()) {
        commandSystem->Execute({}, run.trigger->command().onDestroyCommand, run.cell, run.trigger);
    }
    TaskEvents::Dispatch(TaskType::ActivateBombObject, objectId);
    run.trigger->Destroy();
}

}  // namespace brinehold
