#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class RuntimePlayerDataService;
class RuntimeShipDataService;
class UpgradeScene;
struct EquipmentData;

/// "TRIGGER_EVOLUTION": replaces a piece of equipment with that of the next rarity, at the same level, and shows the
/// result. When that fails, the player keeps the old piece.
class EvolutionCommand : public BaseCommand {
private:
    void ExecuteHeadCommand(const CommandArguments& run) override;
    void ExecuteBodyCommand(const CommandArguments& run) override;

    static constexpr float EVOLUTION_SCREEN_ORTHO_PADDING_FACTOR = 1.5f;

    struct Evolution;

    /// Reports a trigger that cannot evolve.
    Ref<EquipmentData> FindEvolvingRecord(const Ref<GameEntity>& trigger);
    bool TrySpawnEvolved(const CommandArguments& run, Evolution& evolution);
    void ExchangeShipRecords(const Evolution& evolution);
    static void ShowPanel(const Ref<UpgradeScene>& scene, Evolution& evolution);

    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
};

}  // namespace brinehold
