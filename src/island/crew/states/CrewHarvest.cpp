/*
 * Harvests a target over and over while a worker stands at it. Entry looks up what the target
 * contains, and whenever the countdown runs out, Update takes either the loot path or the object
 * path. Both paths test for room before they run a command, and a lack of room makes the worker
 * give up.
 */
#include "island/crew/states/CrewHarvest.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/rewards/LootRoom.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/economy/LootData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/Loot.h"
#include "entities/GameEntity.h"
#include "entities/components/CrewComponents.h"
#include "entities/components/ObjectComponents.h"
#include "entities/components/ObjectContainerComponent.h"
#include "entities/factory/FactoryGUI.h"
#include "island/crew/CrewControlSystem.h"
#include "island/grid/GridService.h"
#include "ui/terms/General.h"

namespace brinehold {

namespace {

constexpr char HARVEST[] = "harvest";

}  // namespace

void CrewHarvest::OnEnter(const Ref<IFSM>& /*previousState*/) {
    // The worker's present place becomes its goal, so the arrival test in Update is made against
    // the spot where the harvest began.
    Member().movePosition = entity->position();
    currHarvestTime = Member().data->harvestTimeBuffed;
    Animate(HARVEST);

    const Ref<GameEntity> target = Member().target;
    if (!target || !target->hasObjectContainer()) {
        return;
    }
    // The content is looked up as a grid object first, and only without such a row as loot,
    // together with the target's harvest command.
    const std::string& content = target->objectContainer().containObject;
    harvestResult = dataProvider->GetGridObjectData(content);
    if (!harvestResult) {
        harvestLootResult = dataProvider->GetLootData(content);
        lootCommandData = dataProvider->GetCommandData(target->command().onHarvestCommand);
    }
}

void CrewHarvest::Update() {
    const Ref<GameEntity> target = Member().target;
    if (!CrewControlSystem::IsTargetValid(target)) {
        Send(Constants::STATE_EVENT_CREW_CANCEL);
        return;
    }
    Mark(harvestVFX, Member().data->harvestVFX, *target);
    if (!HasArrivedAt(Member().movePosition)) {
        return;
    }
    // Unscaled time keeps the countdown independent of the game's time scale.
    currHarvestTime -= GameTimeSystem::unscaledDeltaTime();
    // Zero still waits: with a harvest time of 2 and steps of 0.5, the fourth update reaches 0 and
    // the fifth harvests. The time then starts again from the full 2.
    if (currHarvestTime >= 0) {
        return;
    }
    currHarvestTime = Member().data->harvestTimeBuffed;
    const bool hadRoom = harvestLootResult && lootCommandData ? HarvestLoot(target) : HarvestObject(target);
    if (!hadRoom) {
        GiveUp();
    }
}

void CrewHarvest::OnExit(const Ref<IFSM>& /*nextState*/) {
    Unmark(harvestVFX);
}

bool CrewHarvest::HarvestObject(const Ref<GameEntity>& target) {
    // Without a grid object row there is no footprint to test, so the command runs without this
    // check.
    if (harvestResult && !gridService->HasFreeSpace(harvestResult->positionOnTypeCells, harvestResult->footprintData)) {
        return false;
    }
    // The id is copied because the command acts on the very target that owns the string.
    const std::string commandId = target->command().onHarvestCommand;
    commandSystem->Execute({}, commandId, target);
    return true;
}

bool CrewHarvest::HarvestLoot(const Ref<GameEntity>& target) {
    const std::vector<Loot> loot = rewardService->BuildLootFromData(harvestLootResult, 1);
    // The sign of the count is dropped and the container's stock is the limit: a count of -5 gives
    // 3 times with 3 left, and 5 times with 8 left.
    const int times = std::min(target->objectContainer().currentAmount, std::abs(lootCommandData->count));
    if (!HasRoomForLoot(loot, times, *dataProvider, *gridService)) {
        return false;
    }
    // The table's row serves every container, so this roll goes into a copy of it.
    const auto release = MakeRef<CommandData>(*lootCommandData);
    // The command receives the same roll that was tested for room, so a second roll cannot differ
    // from it.
    release->payload[Constants::COMMAND_OBJECT_CONTAINER] = loot;
    commandSystem->Execute({}, release, target);
    return true;
}

void CrewHarvest::GiveUp() {
    factoryGUI->DisplayFloatingTextWorldPos(ScriptLocalization::General::NoSpace(), Member().movePosition);
    // The worker lets go of this target before the cancel, whereas a cancel from Update leaves the
    // field as it is.
    Member().target = nullptr;
    Send(Constants::STATE_EVENT_CREW_CANCEL);
}

}  // namespace brinehold
