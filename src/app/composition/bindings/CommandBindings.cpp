/*
 * Registers the command handlers and maps command ids to them. The work is split in two because
 * `GameSystemInstaller` binds `GameLogic` between the steps: first `BindCommandHandlers` makes the
 * handler types known to the container, then `FillCommandTable` resolves each one and files it in
 * the `CommandSystem` under a constant from `Constants`. Both lists cover the same 47 handlers,
 * though in a different order. A new command needs its include, a binding in the first list and an
 * entry in the second.
 */
#include "app/base/constants/CommandTypes.h"
#include "app/composition/bindings/Bindings.h"
#include "commands/collecting/AddPirateXPCommand.h"
#include "commands/collecting/CollectHCCommand.h"
#include "commands/collecting/CollectInventoryResourceByAmountCommand.h"
#include "commands/collecting/CollectInventoryResourceCommand.h"
#include "commands/collecting/CollectSCCommand.h"
#include "commands/collecting/RewardPlansCommand.h"
#include "commands/dead_land/DeadLandHealedCommand.h"
#include "commands/dead_land/HealDeadLandCommand.h"
#include "commands/dead_land/TrackLandHealerHarvestCommand.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/equipment/BeginEvolutionCommand.h"
#include "commands/equipment/EvolutionCommand.h"
#include "commands/equipment/LevelUpEquipmentCommand.h"
#include "commands/loot/AssignLootCommand.h"
#include "commands/loot/ObjectContainerCommand.h"
#include "commands/loot/SpawnLootCommand.h"
#include "commands/loot/SpawnLootToInventoryCommand.h"
#include "commands/loot/SpawnOnGridUnlockedLootCommand.h"
#include "commands/loot/SpawnUnlockedObjectCommand.h"
#include "commands/objects/ApplyFootprintEffectCommand.h"
#include "commands/objects/DontPersistObjectCommand.h"
#include "commands/objects/OnSeedTapCommand.h"
#include "commands/objects/ReceiveMailCommand.h"
#include "commands/objects/TriggerCloudSaveCommand.h"
#include "commands/presentation/DialogCommand.h"
#include "commands/presentation/EmptyCommand.h"
#include "commands/presentation/EnableUICommand.h"
#include "commands/presentation/OpenReviewPanelCommand.h"
#include "commands/presentation/PlayAudioVisualCommand.h"
#include "commands/presentation/ScreenShakeCommand.h"
#include "commands/presentation/VibrationCommand.h"
#include "commands/spawning/SpawnInIslandCommand.h"
#include "commands/spawning/SpawnOnClaimedGridCommand.h"
#include "commands/spawning/SpawnOnGridCommand.h"
#include "commands/upgrades/UpdateShipCommand.h"
#include "commands/upgrades/UpdateShipPartCommand.h"
#include "commands/upgrades/UpgradeIslandResourceGeneratorCommand.h"
#include "commands/upgrades/UpgradeWonderCommand.h"
#include "commands/zones/CollectFromZoneCommand.h"
#include "commands/zones/CompleteZoneCommand.h"
#include "commands/zones/QuickTravelChargeCommand.h"
#include "commands/zones/RestoreShipHPCommand.h"
#include "commands/zones/SpawnInZoneCommand.h"
#include "commands/zones/UpdateGroupSpawnerCycleCommand.h"
#include "commands/zones/ZoneBossVictoryCommand.h"
#include "island/crew/SpawnCrewCommand.h"
#include "island/crew/SpawnCrewMemberGotchaCommand.h"
#include "platform/inject/Container.h"
#include "progression/chapters/InitialiseChapterCommand.h"

namespace brinehold {

// Binding a handler does not make it reachable by id; that takes the matching entry in
// `FillCommandTable`. Each handler is bound under its concrete type alone, with no interface, and
// that is the type the table asks for. The order differs from the table's: `SpawnInIslandCommand`
// stands far down here but is the fifth entry there.
void BindCommandHandlers(Container& container) {
    container.BindSingle<SpawnOnGridCommand>();
    container.BindSingle<SpawnOnClaimedGridCommand>();
    container.BindSingle<ObjectContainerCommand>();
    container.BindSingle<UpdateShipCommand>();
    container.BindSingle<UpdateShipPartCommand>();
    container.BindSingle<EnableUICommand>();
    container.BindSingle<AssignLootCommand>();
    container.BindSingle<SpawnLootCommand>();
    container.BindSingle<SpawnUnlockedObjectCommand>();
    container.BindSingle<SpawnInZoneCommand>();
    container.BindSingle<UpdateGroupSpawnerCycleCommand>();
    container.BindSingle<CollectFromZoneCommand>();
    container.BindSingle<DialogCommand>();
    // This handler and `SpawnCrewMemberGotchaCommand` come from the island's crew folder rather
    // than from `commands`, yet they are bound and filed like the others.
    container.BindSingle<SpawnCrewCommand>();
    container.BindSingle<CollectHCCommand>();
    container.BindSingle<CollectSCCommand>();
    container.BindSingle<CollectInventoryResourceCommand>();
    container.BindSingle<CollectInventoryResourceByAmountCommand>();
    container.BindSingle<OnSeedTapCommand>();
    container.BindSingle<CompleteZoneCommand>();
    container.BindSingle<QuickTravelChargeCommand>();
    container.BindSingle<SpawnOnGridUnlockedLootCommand>();
    container.BindSingle<RestoreShipHPCommand>();
    container.BindSingle<SpawnCrewMemberGotchaCommand>();
    container.BindSingle<DontPersistObjectCommand>();
    container.BindSingle<SpawnInIslandCommand>();
    container.BindSingle<ApplyFootprintEffectCommand>();
    container.BindSingle<RewardPlansCommand>();
    // The handler belongs to the progression area, but it is bound here so that it exists before
    // the table is filled; `BindProgressionSystems` is not the place to look for it.
    container.BindSingle<InitialiseChapterCommand>();
    container.BindSingle<OpenReviewPanelCommand>();
    container.BindSingle<TriggerCloudSaveCommand>();
    container.BindSingle<PlayAudioVisualCommand>();
    container.BindSingle<DeadLandHealedCommand>();
    container.BindSingle<HealDeadLandCommand>();
    container.BindSingle<TrackLandHealerHarvestCommand>();
    container.BindSingle<ReceiveMailCommand>();
    container.BindSingle<UpgradeWonderCommand>();
    container.BindSingle<EmptyCommand>();
    container.BindSingle<EvolutionCommand>();
    container.BindSingle<LevelUpEquipmentCommand>();
    container.BindSingle<BeginEvolutionCommand>();
    container.BindSingle<AddPirateXPCommand>();
    container.BindSingle<ZoneBossVictoryCommand>();
    container.BindSingle<UpgradeIslandResourceGeneratorCommand>();
    container.BindSingle<SpawnLootToInventoryCommand>();
    container.BindSingle<ScreenShakeCommand>();
    container.BindSingle<VibrationCommand>();
}

// Expects `BindCommandHandlers` to have run on the same container, since each line resolves a
// handler bound there. `commands` has to be the instance that the container also holds, or the
// entries would land in a table that nobody else resolves. Every handler is filed under one id,
// and no id constant appears twice. The pairing is written out by hand: the compiler does not
// notice when an id is given the wrong handler, so compare both halves of a line when changing it.
void FillCommandTable(Container& container, CommandSystem& commands) {
    commands.AddCommand(Constants::COMMAND_SPAWN_ON_GRID, container.Resolve<SpawnOnGridCommand>());
    commands.AddCommand(Constants::COMMAND_SPAWN_ON_CLAIMED_GRID, container.Resolve<SpawnOnClaimedGridCommand>());
    commands.AddCommand(Constants::COMMAND_SPAWN_IN_ZONE, container.Resolve<SpawnInZoneCommand>());
    // The constant's name ends in `_COMMAND`, as some others in this table do and many do not, so
    // an id's name cannot be derived from the handler's by a fixed rule.
    commands.AddCommand(Constants::COMMAND_UPDATE_GROUP_SPAWNER_CYCLE_COMMAND,
                        container.Resolve<UpdateGroupSpawnerCycleCommand>());
    commands.AddCommand(Constants::COMMAND_SPAWN_IN_ISLAND, container.Resolve<SpawnInIslandCommand>());
    commands.AddCommand(Constants::COMMAND_OBJECT_CONTAINER, container.Resolve<ObjectContainerCommand>());
    // Ship and ship part have separate ids and handlers. The constants put the noun first,
    // `SHIP_UPDATE`, where the classes put the verb first, `UpdateShipCommand`.
    commands.AddCommand(Constants::COMMAND_SHIP_UPDATE, container.Resolve<UpdateShipCommand>());
    commands.AddCommand(Constants::COMMAND_SHIP_PART_UPDATE, container.Resolve<UpdateShipPartCommand>());
    commands.AddCommand(Constants::COMMAND_ENABLE_UI, container.Resolve<EnableUICommand>());
    commands.AddCommand(Constants::COMMAND_ASSIGN_LOOT, container.Resolve<AssignLootCommand>());
    commands.AddCommand(Constants::COMMAND_SPAWN_LOOT, container.Resolve<SpawnLootCommand>());
    // Not to be confused with `COMMAND_SPAWN_UNLOCKED_LOOT` further down, which leads to
    // `SpawnOnGridUnlockedLootCommand`.
    commands.AddCommand(Constants::COMMAND_SPAWN_UNLOCKED_OBJECT, container.Resolve<SpawnUnlockedObjectCommand>());
    commands.AddCommand(Constants::COMMAND_COLLECT_FROM_ZONE, container.Resolve<CollectFromZoneCommand>());
    commands.AddCommand(Constants::COMMAND_START_DIALOG, container.Resolve<DialogCommand>());
    commands.AddCommand(Constants::COMMAND_SPAWN_CREW, container.Resolve<SpawnCrewCommand>());
    commands.AddCommand(Constants::COMMAND_COLLECT_HC, container.Resolve<CollectHCCommand>());
    commands.AddCommand(Constants::COMMAND_COLLECT_SC, container.Resolve<CollectSCCommand>());
    // The plain id and the one ending in `BY_AMOUNT` go to two different handlers, so the choice
    // between them is made by the id and not inside one shared handler.
    commands.AddCommand(Constants::COMMAND_COLLECT_INVENTORY_RESOURCE,
                        container.Resolve<CollectInventoryResourceCommand>());
    commands.AddCommand(Constants::COMMAND_COLLECT_INVENTORY_RESOURCE_BY_AMOUNT,
                        container.Resolve<CollectInventoryResourceByAmountCommand>());
    commands.AddCommand(Constants::COMMAND_COMPLETE_ZONE, container.Resolve<CompleteZoneCommand>());
    commands.AddCommand(Constants::COMMAND_QUICK_TRAVEL_CHARGE, container.Resolve<QuickTravelChargeCommand>());
    // The id leaves out the grid that the handler's name mentions; searching for the class name
    // alone will not turn up the constant.
    commands.AddCommand(Constants::COMMAND_SPAWN_UNLOCKED_LOOT, container.Resolve<SpawnOnGridUnlockedLootCommand>());
    commands.AddCommand(Constants::COMMAND_RESTORE_SHIP_HP, container.Resolve<RestoreShipHPCommand>());
    commands.AddCommand(Constants::COMMAND_SPAWN_CREW_GOTCHA, container.Resolve<SpawnCrewMemberGotchaCommand>());
    commands.AddCommand(Constants::COMMAND_DONT_PERSIST, container.Resolve<DontPersistObjectCommand>());
    commands.AddCommand(Constants::COMMAND_APPLY_FOOTPRINT_EFFECT, container.Resolve<ApplyFootprintEffectCommand>());
    commands.AddCommand(Constants::COMMAND_ON_SEED_TAP, container.Resolve<OnSeedTapCommand>());
    commands.AddCommand(Constants::COMMAND_REWARD_PLANS, container.Resolve<RewardPlansCommand>());
    commands.AddCommand(Constants::COMMAND_INITIALISE_CHAPTER, container.Resolve<InitialiseChapterCommand>());
    commands.AddCommand(Constants::COMMAND_OPEN_REVIEW_PANEL, container.Resolve<OpenReviewPanelCommand>());
    commands.AddCommand(Constants::COMMAND_TRIGGER_CLOUD_SAVE, container.Resolve<TriggerCloudSaveCommand>());
    commands.AddCommand(Constants::COMMAND_PLAY_AUDIO_VISUAL, container.Resolve<PlayAudioVisualCommand>());
    // The next two ids use nearly the same words: `DEAD_LAND_HEALED` goes to
    // `DeadLandHealedCommand` and `HEAL_DEAD_LAND` to `HealDeadLandCommand`. Swapping them would
    // still compile.
    commands.AddCommand(Constants::COMMAND_DEAD_LAND_HEALED_COMMAND, container.Resolve<DeadLandHealedCommand>());
    commands.AddCommand(Constants::COMMAND_HEAL_DEAD_LAND_COMMAND, container.Resolve<HealDeadLandCommand>());
    commands.AddCommand(Constants::COMMAND_TRACK_LAND_HEALER_HARVEST_COMMAND,
                        container.Resolve<TrackLandHealerHarvestCommand>());
    commands.AddCommand(Constants::COMMAND_RECEIVE_MAIL_COMMAND, container.Resolve<ReceiveMailCommand>());
    commands.AddCommand(Constants::COMMAND_UPGRADE_WONDER_COMMAND, container.Resolve<UpgradeWonderCommand>());
    // The empty command has a handler like any other, so its id is found in the table instead of
    // being a special case there.
    commands.AddCommand(Constants::COMMAND_EMPTY, container.Resolve<EmptyCommand>());
    // `TRIGGER_EVOLUTION` leads to `EvolutionCommand`, while `BEGIN_EVOLUTION` two lines down has
    // `BeginEvolutionCommand`. They are separate entries despite the similar names.
    commands.AddCommand(Constants::COMMAND_TRIGGER_EVOLUTION, container.Resolve<EvolutionCommand>());
    commands.AddCommand(Constants::COMMAND_LEVEL_UP_EQUIPMENT_COMMAND, container.Resolve<LevelUpEquipmentCommand>());
    commands.AddCommand(Constants::COMMAND_BEGIN_EVOLUTION, container.Resolve<BeginEvolutionCommand>());
    // The id speaks of XP in general, but the handler behind it is `AddPirateXPCommand`.
    commands.AddCommand(Constants::COMMAND_ADD_XP_COMMAND, container.Resolve<AddPirateXPCommand>());
    commands.AddCommand(Constants::COMMAND_ZONE_BOSS_VICTORY, container.Resolve<ZoneBossVictoryCommand>());
    commands.AddCommand(Constants::COMMAND_UPGRADE_RESOURCE_GENERATOR_COMMAND,
                        container.Resolve<UpgradeIslandResourceGeneratorCommand>());
    // A separate id from `COMMAND_SPAWN_LOOT` above, with a handler of its own; neither entry
    // stands in for the other.
    commands.AddCommand(Constants::COMMAND_SPAWN_LOOT_TO_INVENTORY, container.Resolve<SpawnLootToInventoryCommand>());
    commands.AddCommand(Constants::COMMAND_SCREEN_SHAKE, container.Resolve<ScreenShakeCommand>());
    commands.AddCommand(Constants::COMMAND_VIBRATION, container.Resolve<VibrationCommand>());
}

}  // namespace brinehold
