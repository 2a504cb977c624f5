/*
 * Turns the destruction of a zone object into task progress and crew experience. HandleDestruction
 * drops entities that do not count, then sends the general task events, the ones that depend on
 * the entity's components, and last the experience. GiveCrewExperience takes the amount from the
 * current crew tier, books it for analytics and tasks, and issues a command that grants it.
 */
#include "sea/destruction/ZoneObjectHPDestructionSystem.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/WorldIds.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/crew/CrewXpTierData.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"

namespace brinehold {

void ZoneObjectHPDestructionSystem::HandleDestruction(const Ref<GameEntity>& entity) {
    // The player's own ship ends here too, so losing it advances no task and earns no experience.
    if (!entity->hasZoneObjectStats() || entity->isPlayer()) {
        return;
    }
    const std::string objectId = entity->objectId();
    const std::string typeId = entity->typeId();
    using enum TaskType;
    TaskEvents::Dispatch(DestroyInZoneType, typeId);
    TaskEvents::Dispatch(DestroyInZoneObject, objectId);
    TaskEvents::Dispatch(DestroyInZoneRetainHpAboveConditionType, typeId);
    TaskEvents::Dispatch(DestroyInZoneRetainHpAboveConditionObject, objectId);
    TaskEvents::Dispatch(DestroyShipsAny, objectId);
    TaskEvents::Dispatch(DestroyZoneShips, objectId);
    if (entity->hasAIFlee()) {
        TaskEvents::Dispatch(DestroyZoneFleeShips, objectId);
    }
    // One event however many of these behaviours the ship has; a ship that both rams and leaves a
    // trail still counts once.
    if (entity->hasAIFighter() || entity->hasAIAOE() || entity->hasAITrail() || entity->hasAIRamming()) {
        TaskEvents::Dispatch(DestroyZoneFighterShips, objectId);
    }
    if (entity->hasShipEquipment()) {
        // At sea everything armed counts as a ship, a fort included.
        DispatchEvents(SpecialtyEvents(entity, CombatRules::SpecialtyTask::DestroyShips));
    }
    GiveCrewExperience(entity);
}

void ZoneObjectHPDestructionSystem::GiveCrewExperience(const Ref<GameEntity>& entity) {
    const Ref<CrewXpTierData> tier = crewXPTierSystem->CurrentCrewXpTierData();
    const int experience = tier ? tier->battleXP : 0;
    // Without a tier, or with a tier worth 0, nothing is booked, so tasks and analytics see no
    // empty gains.
    if (experience < 1) {
        return;
    }
    AnalyticTracker::Counters().zone.XpEarned += static_cast<float>(experience);
    TaskEvents::Dispatch(TaskType::GainXpFromZoneBattles, experience);
    const Ref<CommandData> command = MakeRef<CommandData>();
    command->type = Constants::COMMAND_ADD_XP_COMMAND;
    command->count = experience;
    command->vfx = Constants::OBJECT_ID_FLOATING_TEXT_XP;
    command->payload["target"] = entity->objectId();
    commandSystem->Execute({}, command, entity->HUDPivot(), nullptr);
}

}  // namespace brinehold
