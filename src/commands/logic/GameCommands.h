#pragma once

#include <string>
#include <utility>

#include "commands/dispatch/IGameCommand.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace brinehold {

class GameEntity;
struct RuntimePlayerCrewMemberData;

// What screens ask of the game logic: `services->CommandService().ExecuteCommand(SkipHarvestCommand(depot))`.
// The screen checks the player's funds first.

/// Puts a crew member to work in a depot.
struct ActivateDepotCrewCommand : IGameCommand {
    ActivateDepotCrewCommand(Ref<GameEntity> depot, Ref<RuntimePlayerCrewMemberData> crewMember)
        : Depot(std::move(depot)), CrewMember(std::move(crewMember)) {}
    void Execute(IGameLogic& gameLogic) const override;

    Ref<GameEntity> Depot;
    Ref<RuntimePlayerCrewMemberData> CrewMember;
};

/// Takes a crew member out of a depot.
struct DeactivateDepotCrewCommand : IGameCommand {
    DeactivateDepotCrewCommand(Ref<GameEntity> depot, Ref<RuntimePlayerCrewMemberData> crewMember)
        : Depot(std::move(depot)), CrewMember(std::move(crewMember)) {}
    void Execute(IGameLogic& gameLogic) const override;

    Ref<GameEntity> Depot;
    Ref<RuntimePlayerCrewMemberData> CrewMember;
};

/// Hires a crew member and awards the experience for it.
struct HireCrewCommand : IGameCommand {
    HireCrewCommand(Vector3 xpPosition, Ref<RuntimePlayerCrewMemberData> crewMember)
        : XpPosition(xpPosition), CrewMember(std::move(crewMember)) {}
    void Execute(IGameLogic& gameLogic) const override;

    /// The point of the world from which the experience flies.
    Vector3 XpPosition;
    Ref<RuntimePlayerCrewMemberData> CrewMember;
};

/// Starts a depot's upgrade, paid with gems or else with plans.
struct UpgradeDepotCommand : IGameCommand {
    UpgradeDepotCommand(Ref<GameEntity> depotEntity, bool useHc) : DepotEntity(std::move(depotEntity)), UseHc(useHc) {}
    void Execute(IGameLogic& gameLogic) const override;

    Ref<GameEntity> DepotEntity;
    bool UseHc;
};

/// Finishes a depot's upgrade; with gems, before its time.
struct ConfirmDepotUpgradeCommand : IGameCommand {
    ConfirmDepotUpgradeCommand(Ref<GameEntity> depotEntity, bool useHc)
        : DepotEntity(std::move(depotEntity)), UseHc(useHc) {}
    void Execute(IGameLogic& gameLogic) const override;

    Ref<GameEntity> DepotEntity;
    bool UseHc;
};

/// Buys one more crew slot for a depot.
struct IncreaseDepotCrewCommand : IGameCommand {
    explicit IncreaseDepotCrewCommand(Ref<GameEntity> depotEntity) : DepotEntity(std::move(depotEntity)) {}
    void Execute(IGameLogic& gameLogic) const override;

    Ref<GameEntity> DepotEntity;
};

/// Pays gems for a depot's next delivery to happen now.
struct SkipHarvestCommand : IGameCommand {
    explicit SkipHarvestCommand(Ref<GameEntity> depot) : Depot(std::move(depot)) {}
    void Execute(IGameLogic& gameLogic) const override;

    Ref<GameEntity> Depot;
};

/// Lands all waiting shipments on the home island.
struct CollectShipmentCommand : IGameCommand {
    void Execute(IGameLogic& gameLogic) const override;
};

/// Lifts the cloud from an area of the sea.
struct UnlockZoneAreaCommand : IGameCommand {
    UnlockZoneAreaCommand(std::string zoneId, std::string areaId)
        : ZoneId(std::move(zoneId)), AreaId(std::move(areaId)) {}
    void Execute(IGameLogic& gameLogic) const override;

    std::string ZoneId;
    std::string AreaId;
};

/// Marks an island as visited.
struct ClaimIslandCommand : IGameCommand {
    explicit ClaimIslandCommand(std::string islandId) : IslandId(std::move(islandId)) {}
    void Execute(IGameLogic& gameLogic) const override;

    std::string IslandId;
};

/// Has no effect; see `IEquipmentLogic`.
struct UpgradeEquipmentCommand : IGameCommand {
    UpgradeEquipmentCommand(Ref<GameEntity> weaponEntity, bool useHc)
        : WeaponEntity(std::move(weaponEntity)), UseHc(useHc) {}
    void Execute(IGameLogic& gameLogic) const override;

    Ref<GameEntity> WeaponEntity;
    bool UseHc;
};

}  // namespace brinehold
