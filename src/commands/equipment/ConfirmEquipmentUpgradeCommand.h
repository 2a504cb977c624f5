#pragma once

#include <utility>

#include "commands/dispatch/IGameCommand.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;
class IGameLogic;

/// Confirms an upgrade through the equipment logic, and presents it like a level-up.
struct ConfirmEquipmentUpgradeCommand : IGameCommand {
    ConfirmEquipmentUpgradeCommand(Ref<GameEntity> weaponEntity, bool useHc)
        : WeaponEntity(std::move(weaponEntity)), UseHc(useHc) {}

    void Execute(IGameLogic& gameLogic) const override;

    Ref<GameEntity> WeaponEntity;
    bool UseHc;
};

}  // namespace brinehold
