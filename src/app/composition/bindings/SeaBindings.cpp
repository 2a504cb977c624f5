/*
 * Registers the systems and AI thinkers used at sea, each as a single instance. The sets in
 * SeaSets.cpp resolve them by type, so a system listed in several sets is one object there, and
 * whatever state it keeps carries over from one set to another. The order in which systems run
 * comes from the Add calls in those sets, not from the order of these bindings. Systems that a set
 * makes with MakeRef, such as ZoneObjectStateVFXSystem, have no binding here.
 */
#include "app/composition/bindings/Bindings.h"
#include "platform/inject/Container.h"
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
#include "sea/battles/FleetInvasionSystem.h"
#include "sea/battles/PvpBattleSystem.h"
#include "sea/battles/SkirmishSystem.h"
#include "sea/combat/AoeIndicatorSystem.h"
#include "sea/combat/BulletHitSystem.h"
#include "sea/combat/BulletMoveSystem.h"
#include "sea/combat/OpponentComponentFactory.h"
#include "sea/combat/RammingDamageSystem.h"
#include "sea/combat/StatsSwitcherSystem.h"
#include "sea/combat/WeaponShooterSystem.h"
#include "sea/destruction/FortArenaHPDestructionSystem.h"
#include "sea/destruction/ObjectHPDestructionSystem.h"
#include "sea/destruction/SkirmishHPDestructionSystem.h"
#include "sea/destruction/ZoneObjectHPDestructionSystem.h"
#include "sea/loading/PlayerShipRespawnSystem.h"
#include "sea/loading/PlayerShipSpawnerSystem.h"
#include "sea/loading/ZoneLevelObjectsLoaderSystem.h"
#include "sea/navigation/IslandLineConnectorSystem.h"
#include "sea/navigation/PathMarkerSystem.h"
#include "sea/navigation/PlayerActivatedZoneSystem.h"
#include "sea/navigation/PointOfInterestHUDSystem.h"
#include "sea/navigation/WorldPanelForegroundSystem.h"
#include "sea/presentation/FogClearingSystem.h"
#include "sea/presentation/ShipCameraSystem.h"
#include "sea/presentation/ZoneAmbientAudioSystem.h"
#include "sea/steering/PlayerShipControlSystem.h"
#include "sea/steering/ZoneObjectMoverSystem.h"
#include "sea/tribes/DeadLandSystem.h"
#include "sea/tribes/TribesSystem.h"
#include "sea/zones/ConquestSystem.h"
#include "sea/zones/FishingSystem.h"
#include "sea/zones/PlayerShipAutoCollectSystem.h"
#include "sea/zones/ZoneBossSystem.h"
#include "sea/zones/ZoneCloudSystem.h"

namespace brinehold {

void BindSeaSystems(Container& container) {
    container.BindSingle<OpponentComponentFactory>();
    container.BindSingle<ZoneLevelObjectsLoaderSystem>();
    container.BindSingle<TribesSystem>();
    // DeadLandSystem, like WorldPanelForegroundSystem below, is added by SetupLevelSystems and by
    // none of the sets in SeaSets.cpp.
    container.BindSingle<DeadLandSystem>();
    // FleetInvasionSystem and ConquestSystem are members of the global set, while
    // FleetInvasionBattleSystem further down is the one that takes part in the battle set.
    container.BindSingle<FleetInvasionSystem>();
    container.BindSingle<ConquestSystem>();
    container.BindSingle<WorldPanelForegroundSystem>();
    container.BindSingle<StatsSwitcherSystem>();
    // SkirmishSystem and FleetInvasionBattleSystem are passed as the referee to
    // SetupRefereedBattle; PvpBattleSystem is added directly by SetupPvpSystems, which has its own
    // list.
    container.BindSingle<SkirmishSystem>();
    container.BindSingle<PvpBattleSystem>();
    container.BindSingle<FleetInvasionBattleSystem>();
    container.BindSingle<PlayerShipSpawnerSystem>();
    // SetupZoneGestures also registers this system as a drag handler. It has to stay single, or
    // the drags would reach a different object from the one that runs in the set.
    container.BindSingle<PlayerShipControlSystem>();
    container.BindSingle<ShipCameraSystem>();
    container.BindSingle<ZoneObjectMoverSystem>();
    container.BindSingle<RammingDamageSystem>();
    container.BindSingle<WeaponShooterSystem>();
    container.BindSingle<BulletMoveSystem>();
    container.BindSingle<BulletHitSystem>();
    // A set takes one destruction system to suit its mode: this one for skirmishes, fleet
    // invasions and PvP, ZoneObjectHPDestructionSystem for zones and FortArenaHPDestructionSystem
    // for the fort arena.
    container.BindSingle<ObjectHPDestructionSystem>();
    container.BindSingle<ZoneObjectHPDestructionSystem>();
    container.BindSingle<FortArenaHPDestructionSystem>();
    container.BindSingle<SkirmishHPDestructionSystem>();
    container.BindSingle<PathMarkerSystem>();
    container.BindSingle<PlayerShipAutoCollectSystem>();
    container.BindSingle<IslandLineConnectorSystem>();
    container.BindSingle<FishingSystem>();
    container.BindSingle<ZoneCloudSystem>();
    container.BindSingle<FogClearingSystem>();
    container.BindSingle<PointOfInterestHUDSystem>();
    container.BindSingle<AoeIndicatorSystem>();
    container.BindSingle<ZoneAmbientAudioSystem>();
    container.BindSingle<PlayerActivatedZoneSystem>();
    container.BindSingle<ZoneBossSystem>();
    container.BindSingle<PlayerShipRespawnSystem>();
    container.BindSingle<AIShipFleeThinker>();
    container.BindSingle<AIShipFighterThinker>();
    container.BindSingle<AIShipHealerThinker>();
    container.BindSingle<AIShipRammingThinker>();
    container.BindSingle<AIShipAOEThinker>();
    container.BindSingle<AIShipTrailThinker>();
    // The four opponent thinkers are used by the PvP set alone, where they stand in for the
    // fighter, AOE, trail and ramming thinkers. Fleeing has no such variant, so PvP shares
    // AIShipFleeThinker with the other modes.
    container.BindSingle<AIShipFighterOpponentThinker>();
    container.BindSingle<AIShipAOEOpponentThinker>();
    container.BindSingle<AIShipTrailOpponentThinker>();
    container.BindSingle<AIShipRammingOpponentThinker>();
}

}  // namespace brinehold
