#pragma once

namespace brinehold {

// A flag has no fields: an entity carries it or does not.

// Buildings and other island objects.
struct CrewFusionComponent {};
struct FleetComponent {};
struct FortComponent {};
struct MailboxComponent {};
/// The player's ship as it lies at the island.
struct ShipComponent {};
struct ShipPartComponent {};
/// Belongs to the island without standing on its grid.
struct OffGridComponent {};
struct DraggableComponent {};
struct HighlightComponent {};
/// Saved with its level.
struct PersistLevelObjectComponent {};

// Sides at sea.
/// The player's ship at sea.
struct PlayerComponent {};
/// At most one entity carries it; see `GameContext::playerShipEntity`.
struct PlayerShipComponent {};
struct AllyComponent {};
struct EnemyComponent {};
struct BossComponent {};
struct KrakenComponent {};

// Combat.
/// Without it, shots and rams miss.
struct ActiveColliderComponent {};
/// Without it, hits do no harm.
struct DamageableComponent {};
struct TargetableComponent {};
/// A shot that lands without flying.
struct InstantBulletComponent {};
/// A lingering hazard that hurts whatever sails into it.
struct PersistentAreaOfEffectComponent {};
/// Sunk and on its way out: movers, shooters, markers and referees skip it.
struct DestroyZoneEntityComponent {};

// Places at sea.
struct ConqueredComponent {};
struct FishComponent {};
struct ShipwreckComponent {};
struct SkirmishComponent {};
struct StrongholdComponent {};
struct ZoneCampComponent {};
struct ZoneCloudComponent {};
struct ZoneIslandComponent {};
/// Shown as a navigator on the minimap.
struct MinimapNavigator {};
/// Saved with its zone.
struct PersistZoneObjectComponent {};

// Audio.
/// The music is switched off. A paused entity is not recycled.
struct AudioPausedComponent {};
struct AudioRecycleComponent {};

}  // namespace brinehold
