/*
 * Carries out the requests that screens send as command objects. Each Execute takes the arguments
 * stored in its command and passes them to the matching part of the game logic, which holds the
 * actual rules. Hiring and unlocking an area add a follow-up step of their own.
 */
#include "commands/logic/GameCommands.h"

#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/logic/IGameLogic.h"
#include "commands/logic/crew/ICrewLogic.h"
#include "commands/logic/depots/IDepotLogic.h"
#include "commands/logic/levels/IGridLevelLogic.h"
#include "commands/logic/levels/IZoneLogic.h"
#include "commands/logic/upgrades/IEquipmentLogic.h"
#include "data/records/save/RuntimePlayerCrewMemberData.h"
#include "platform/inject/Injected.h"
#include "progression/tutorial/TutorialService.h"

namespace brinehold {

void ActivateDepotCrewCommand::Execute(IGameLogic& gameLogic) const {
    gameLogic.CrewLogic().ActivateCrew(Depot, CrewMember);
}

void DeactivateDepotCrewCommand::Execute(IGameLogic& gameLogic) const {
    gameLogic.CrewLogic().DeactivateCrew(Depot, CrewMember);
}

void HireCrewCommand::Execute(IGameLogic& gameLogic) const {
    // A refused hire ends here, so experience is awarded only for a crew member who was really
    // taken on.
    if (!gameLogic.CrewLogic().Hire(CrewMember)) {
        return;
    }
    const int xp = gameLogic.CrewLogic().GetInfo(CrewMember).HireXpReward;
    // A reward of 0 or less sends no experience command at all, while a reward of 1 is enough to
    // send one.
    if (xp >= 1) {
        gameLogic.CommandSystem().Execute({}, CommandRecords::AddXp(xp, CrewMember->id), XpPosition, nullptr);
    }
}

void UpgradeDepotCommand::Execute(IGameLogic& gameLogic) const {
    gameLogic.DepotLogic().Upgrade(DepotEntity, UseHc);
}

void ConfirmDepotUpgradeCommand::Execute(IGameLogic& gameLogic) const {
    gameLogic.DepotLogic().ConfirmUpgrade(DepotEntity, UseHc);
}

void IncreaseDepotCrewCommand::Execute(IGameLogic& gameLogic) const {
    gameLogic.DepotLogic().IncreaseDepotCrew(DepotEntity);
}

void SkipHarvestCommand::Execute(IGameLogic& gameLogic) const {
    gameLogic.DepotLogic().SkipHarvest(Depot);
}

void CollectShipmentCommand::Execute(IGameLogic& gameLogic) const {
    gameLogic.DepotLogic().CollectShipment();
}

void UnlockZoneAreaCommand::Execute(IGameLogic& gameLogic) const {
    gameLogic.ZoneLogic().UnlockArea(ZoneId, AreaId);
    // The area's id doubles as the tutorial's event id. The service is looked up on the spot, so
    // the command object carries only its arguments, and the notification comes after the
    // unlocking call has returned.
    Injected<TutorialService>()->Notify(AreaId);
}

void ClaimIslandCommand::Execute(IGameLogic& gameLogic) const {
    gameLogic.GridLevelLogic().ClaimIsland(IslandId);
}

void UpgradeEquipmentCommand::Execute(IGameLogic& gameLogic) const {
    gameLogic.EquipmentLogic().Upgrade(WeaponEntity, UseHc);
}

}  // namespace brinehold
