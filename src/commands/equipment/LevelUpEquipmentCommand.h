#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class RuntimePlayerDataService;
class RuntimeShipDataService;
class TutorialService;
struct EquipmentData;

/// "LEVEL_UP_EQUIPMENT_COMMAND": raises a weapon or a piece of armour by a level, and shows the result.
class LevelUpEquipmentCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    void RaiseLevel(GameEntity& equipment, const EquipmentData& record);
    void UpdateShipRecords(const GameEntity& equipment);

    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<TutorialService> tutorialService;
};

}  // namespace brinehold
