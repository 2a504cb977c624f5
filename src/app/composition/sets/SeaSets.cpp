/*
 * Fills one set of systems for each mode at sea: zone, skirmish, PvP, fleet invasion and fort
 * arena. They share a common skeleton: the stats switcher first, then the AI thinkers, the object
 * mover and the camera, then the combat block from AddShipCombat, then a destruction system that
 * suits the mode, and around these the HUD, spawning and mode extras. Skirmishes and fleet
 * invasions go through one shared list, the others have their own. Because systems run in the
 * order they are added, the lists differ in order as well as in members, and folding them together
 * would change behaviour.
 */
#include "app/base/Installers.h"
#include "app/composition/sets/SystemSets.h"
#include "platform/ecs/Systems.h"
#include "sea/ai/AIShipAOEOpponentThinker.h"
#include "sea/ai/AIShipAOEThinker.h"
#include "sea/ai/AIShipFighterOpponentThinker.h"
#include "sea/ai/AIShipFighterThinker.h"
#include "sea/ai/AIShipFleeThinker.h"
#include "sea/ai/AIShipHealerThinker.h"
#include "sea/ai/AIShipRammingOpponentThinker.h"
#include "sea/ai/AIShipRammingThinker.h"
#include "sea/ai/AIShipTrailOpponentThinker.h"
#include "sea/ai/AIShipTrailThinker.h"
#include "sea/battles/FleetInvasionBattleSystem.h"
#include "sea/battles/PvpBattleSystem.h"
#include "sea/battles/SkirmishSystem.h"
#include "sea/combat/AoeIndicatorSystem.h"
#include "sea/combat/BulletHitSystem.h"
#include "sea/combat/BulletMoveSystem.h"
#include "sea/combat/RammingDamageSystem.h"
#include "sea/combat/StatsSwitcherSystem.h"
#include "sea/combat/WeaponShooterSystem.h"
#include "sea/destruction/FortArenaHPDestructionSystem.h"
#include "sea/destruction/ObjectHPDestructionSystem.h"
#include "sea/destruction/ZoneObjectHPDestructionSystem.h"
#include "sea/loading/PlayerShipRespawnSystem.h"
#include "sea/loading/PlayerShipSpawnerSystem.h"
#include "sea/navigation/IslandLineConnectorSystem.h"
#include "sea/navigation/PathMarkerSystem.h"
#include "sea/navigation/PlayerActivatedZoneSystem.h"
#include "sea/navigation/PointOfInterestHUDSystem.h"
#include "sea/presentation/FogClearingSystem.h"
#include "sea/presentation/ShipCameraSystem.h"
#include "sea/presentation/ZoneAmbientAudioSystem.h"
#include "sea/presentation/ZoneObjectStateVFXSystem.h"
#include "sea/steering/PlayerShipControlSystem.h"
#include "sea/steering/ZoneObjectMoverSystem.h"
#include "sea/zones/FishingSystem.h"
#include "sea/zones/PlayerShipAutoCollectSystem.h"
#include "sea/zones/ZoneBossSystem.h"
#include "sea/zones/ZoneCloudSystem.h"
#include "ui/minimap/MiniMapHUDSystem.h"

namespace brinehold {

namespace {

/// Steering, ramming, shooting and hitting, in the order that every set at sea runs them.
void AddShipCombat(Systems& set) {
    // Callers add the mover and the camera before this block, so within a phase they run ahead of
    // the player's steering and pick up its changes on the next pass.
    set.Add(GameSystemInstaller::Resolve<PlayerShipControlSystem>());
    set.Add(GameSystemInstaller::Resolve<RammingDamageSystem>());
    set.Add(GameSystemInstaller::Resolve<WeaponShooterSystem>());
    // Bullets move before BulletHitSystem has its turn, so the hit step works with what the move
    // step changed in the same pass; swapped, it would lag one pass behind.
    set.Add(GameSystemInstaller::Resolve<BulletMoveSystem>());
    set.Add(GameSystemInstaller::Resolve<AoeIndicatorSystem>());
    set.Add(GameSystemInstaller::Resolve<BulletHitSystem>());
}

/// Skirmishes and fleet invasions differ only in who referees them.
void SetupRefereedBattle(Systems& set, const Ref<ISystem>& referee) {
    set.Add(GameSystemInstaller::Resolve<StatsSwitcherSystem>());
    // The referee runs before the thinkers and the combat block, so within a phase it judges the
    // state left by the previous pass and not the damage about to be dealt in this one.
    set.Add(referee);
    // Made anew for each set that is filled, so its state is not carried from one battle set to
    // another, unlike that of the resolved systems.
    set.Add(MakeRef<ZoneObjectStateVFXSystem>());
    set.Add(GameSystemInstaller::Resolve<PathMarkerSystem>());
    // All thinkers run before ZoneObjectMoverSystem, so the mover can act on their decisions in
    // the same pass. Their order here, with fleeing and ramming at the end, is not the order used
    // in zones, so a shared helper for the thinkers would reorder one of the lists.
    set.Add(GameSystemInstaller::Resolve<AIShipHealerThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipFighterThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipAOEThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipTrailThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipFleeThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipRammingThinker>());
    set.Add(GameSystemInstaller::Resolve<ZoneObjectMoverSystem>());
    set.Add(GameSystemInstaller::Resolve<ShipCameraSystem>());
    AddShipCombat(set);
    // Comes after AddShipCombat, so that damage dealt by ramming and bullets in a phase is there
    // to be handled in the same phase.
    set.Add(GameSystemInstaller::Resolve<ObjectHPDestructionSystem>());
    set.Add(GameSystemInstaller::Resolve<PointOfInterestHUDSystem>());
    set.Add(GameSystemInstaller::Resolve<MiniMapHUDSystem>());
    set.Add(GameSystemInstaller::Resolve<PlayerShipSpawnerSystem>());
}

}  // namespace

// The longest of the sea lists, and the one with auto-collection, fishing, island lines, clouds,
// fog, the zone boss, ambient audio and respawning. It has no referee.
void SetupZoneSystems(Systems& set) {
    set.Add(GameSystemInstaller::Resolve<StatsSwitcherSystem>());
    set.Add(MakeRef<ZoneObjectStateVFXSystem>());
    set.Add(GameSystemInstaller::Resolve<PathMarkerSystem>());
    set.Add(GameSystemInstaller::Resolve<PlayerShipAutoCollectSystem>());
    // Fleeing is the first thinker here, while in refereed battles it comes after the healer,
    // fighter, AOE and trail thinkers.
    set.Add(GameSystemInstaller::Resolve<AIShipFleeThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipHealerThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipFighterThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipRammingThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipAOEThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipTrailThinker>());
    set.Add(GameSystemInstaller::Resolve<ZoneObjectMoverSystem>());
    set.Add(GameSystemInstaller::Resolve<ShipCameraSystem>());
    set.Add(GameSystemInstaller::Resolve<IslandLineConnectorSystem>());
    set.Add(GameSystemInstaller::Resolve<FishingSystem>());
    AddShipCombat(set);
    set.Add(GameSystemInstaller::Resolve<ZoneObjectHPDestructionSystem>());
    // Spawning comes before the HUD and the minimap here, so they see a ship spawned in the same
    // phase; in the refereed battles the spawner is last and they see it one pass later.
    set.Add(GameSystemInstaller::Resolve<PlayerShipSpawnerSystem>());
    set.Add(GameSystemInstaller::Resolve<PointOfInterestHUDSystem>());
    set.Add(GameSystemInstaller::Resolve<MiniMapHUDSystem>());
    set.Add(GameSystemInstaller::Resolve<ZoneCloudSystem>());
    set.Add(GameSystemInstaller::Resolve<FogClearingSystem>());
    set.Add(GameSystemInstaller::Resolve<PlayerActivatedZoneSystem>());
    set.Add(GameSystemInstaller::Resolve<ZoneBossSystem>());
    set.Add(GameSystemInstaller::Resolve<ZoneAmbientAudioSystem>());
    // Last in the list, after the destruction system and the spawner, so both have had their turn
    // in a phase before respawning does.
    set.Add(GameSystemInstaller::Resolve<PlayerShipRespawnSystem>());
}

void SetupSkirmishSystems(Systems& set) {
    // The referee takes the second place in the shared list, directly after the stats switcher. It
    // is resolved, so it is the same SkirmishSystem that other code gets.
    SetupRefereedBattle(set, GameSystemInstaller::Resolve<SkirmishSystem>());
}

void SetupPvpSystems(Systems& set) {
    set.Add(GameSystemInstaller::Resolve<StatsSwitcherSystem>());
    // Holds the place that the referee has in SetupRefereedBattle, but the rest of the list
    // differs: PvP has no path markers, no healer thinker and no points of interest, so it cannot
    // reuse that function as it stands.
    set.Add(GameSystemInstaller::Resolve<PvpBattleSystem>());
    set.Add(MakeRef<ZoneObjectStateVFXSystem>());
    set.Add(GameSystemInstaller::Resolve<AIShipFleeThinker>());
    // From here on the opponent variants are used in place of the plain fighter, AOE, trail and
    // ramming thinkers. Adding a plain one beside its variant would put two thinkers of the same
    // kind in the set.
    set.Add(GameSystemInstaller::Resolve<AIShipFighterOpponentThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipAOEOpponentThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipTrailOpponentThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipRammingOpponentThinker>());
    set.Add(GameSystemInstaller::Resolve<ZoneObjectMoverSystem>());
    set.Add(GameSystemInstaller::Resolve<ShipCameraSystem>());
    AddShipCombat(set);
    set.Add(GameSystemInstaller::Resolve<ObjectHPDestructionSystem>());
    set.Add(GameSystemInstaller::Resolve<MiniMapHUDSystem>());
    set.Add(GameSystemInstaller::Resolve<PlayerShipSpawnerSystem>());
}

void SetupFleetInvasionSystems(Systems& set) {
    SetupRefereedBattle(set, GameSystemInstaller::Resolve<FleetInvasionBattleSystem>());
}

// Resembles a refereed battle, but has no referee and no flee thinker, and ends fights through
// FortArenaHPDestructionSystem instead of ObjectHPDestructionSystem.
void SetupFortArenaSystems(Systems& set) {
    set.Add(GameSystemInstaller::Resolve<StatsSwitcherSystem>());
    set.Add(MakeRef<ZoneObjectStateVFXSystem>());
    set.Add(GameSystemInstaller::Resolve<PathMarkerSystem>());
    set.Add(GameSystemInstaller::Resolve<AIShipHealerThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipFighterThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipRammingThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipAOEThinker>());
    set.Add(GameSystemInstaller::Resolve<AIShipTrailThinker>());
    set.Add(GameSystemInstaller::Resolve<ZoneObjectMoverSystem>());
    set.Add(GameSystemInstaller::Resolve<ShipCameraSystem>());
    AddShipCombat(set);
    set.Add(GameSystemInstaller::Resolve<FortArenaHPDestructionSystem>());
    set.Add(GameSystemInstaller::Resolve<PointOfInterestHUDSystem>());
    set.Add(GameSystemInstaller::Resolve<MiniMapHUDSystem>());
    set.Add(GameSystemInstaller::Resolve<PlayerShipSpawnerSystem>());
}

}  // namespace brinehold
