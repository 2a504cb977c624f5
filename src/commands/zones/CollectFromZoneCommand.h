/*
 * Declares a command that does its work in the body step alone. The head and tail overrides are
 * empty, so whatever BaseCommand does by default in those two steps does not happen here.
 */
#pragma once

#include <string>

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class DataBindingService;
class FactoryGUI;
class HUD_Service;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SceneSystem;
class SpriteAtlasService;

/// "COLLECT_FROM_ZONE": the ship takes something afloat into its hold. A refusal changes nothing and runs no tail.
class CollectFromZoneCommand : public BaseCommand {
private:
    void ExecuteHeadCommand(const CommandArguments& /*run*/) override {}
    void ExecuteBodyCommand(const CommandArguments& run) override;
    void ExecuteTailCommand(const CommandArguments& /*run*/) override {}

    void Stow(const std::string& objectId, int count);
    void SayWhatWasStowed(const std::string& objectId, int count, Vector3 at);
    static void UpdateQuests(const GameEntity& collected);
    void TakeOutOfZone(const CommandArguments& run);
    static void HaulAboard(const Ref<GameEntity>& collected, Vector3 shipPosition);
    // Not an override: the tail step is the empty ExecuteTailCommand above, so this runs only
    // where the class itself calls it.
    void ExecuteCustomTailCommand(const CommandArguments& run);

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<DataBindingService> dataBinding;
    Injected<SceneSystem> sceneSystem;
    Injected<HUD_Service> hudService;
    Injected<FactoryGUI> factoryGUI;
    Injected<SpriteAtlasService> spriteAtlasService;
};

}  // namespace brinehold
