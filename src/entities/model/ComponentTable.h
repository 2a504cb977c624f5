/*
 * Lists the components of both contexts as tables of macro calls, then supplies the macros that
 * turn a row into code. A table takes three macro names and applies one of them to each row, by
 * its kind, so the user of a table decides what a row becomes: an enumerator, a string, a type id
 * or a set of accessors. Index, name and type agree because they are expanded from the same rows
 * in the same order. A row put in the middle therefore moves the index of those below it
 * everywhere at once, and code that uses an index must be rebuilt with the table.
 */
#pragma once

// Every kind of component, in index order. The lookups, the matchers and the entities' accessors all come from here.
//
//   DATA(Name, getter, Class)     getter(), hasName(), AddName(), ReplaceName() and RemoveName()
//   FLAG(Name, Adjective, Class)  isAdjective() and SetIsAdjective()
//   SHARED(Name, Class)           belongs to both contexts; `ViewEntity` has its accessors

// clang-format off
#define GAME_COMPONENTS(DATA, FLAG, SHARED) \
    DATA(Ai, ai, AiComponent) \
    DATA(Attacker, attacker, AttackerComponent) \
    DATA(BelongsToZone, belongsToZone, BelongsToZoneComponent) \
    FLAG(CrewFusion, CrewFusion, CrewFusionComponent) \
    FLAG(Fleet, Fleet, FleetComponent) \
    FLAG(Fort, Fort, FortComponent) \
    DATA(SceneObject, sceneObject, SceneObjectComponent) \
    DATA(Health, health, HealthComponent) \
    DATA(Id, id, IdComponent) \
    FLAG(IsConquered, Conquered, ConqueredComponent) \
    FLAG(Mailbox, Mailbox, MailboxComponent) \
    DATA(MoveTo, moveTo, MoveToComponent) \
    FLAG(OffGrid, OffGrid, OffGridComponent) \
    DATA(Figurehead, figurehead, FigureheadComponent) \
    DATA(GridEquipment, gridEquipment, GridEquipment) \
    FLAG(PlayerShip, PlayerShip, PlayerShipComponent) \
    DATA(SeedGenerator, seedGenerator, SeedGeneratorComponent) \
    FLAG(Ship, Ship, ShipComponent) \
    FLAG(ShipPart, ShipPart, ShipPartComponent) \
    DATA(PlayerActivatedZone, playerActivatedZone, PlayerActivatedZoneComponent) \
    DATA(ZoneBoss, zoneBoss, ZoneBossComponent) \
    DATA(ShipExtension, shipExtension, ShipExtensionComponent) \
    FLAG(ActiveCollider, ActiveCollider, ActiveColliderComponent) \
    DATA(AIAOE, aIAOE, AIAOEComponent) \
    DATA(AIAOEOpponent, aIAOEOpponent, AIAOEOpponentComponent) \
    DATA(AIFighter, aIFighter, AIFighterComponent) \
    DATA(AIFighterOpponent, aIFighterOpponent, AIFighterOpponentComponent) \
    DATA(AIFlee, aIFlee, AIFleeComponent) \
    DATA(AIHealer, aIHealer, AIHealerComponent) \
    DATA(AIRamming, aIRamming, AIRammingComponent) \
    DATA(AIRammingOpponent, aIRammingOpponent, AIRammingOpponentComponent) \
    DATA(AITrail, aITrail, AITrailComponent) \
    DATA(AITrailOpponent, aITrailOpponent, AITrailOpponentComponent) \
    FLAG(Ally, Ally, AllyComponent) \
    DATA(AoeIndicator, aoeIndicator, AoeIndicatorComponent) \
    DATA(BlackMarket, blackMarket, BlackMarketComponent) \
    FLAG(Boss, Boss, BossComponent) \
    DATA(Cloud, cloud, CloudComponent) \
    DATA(Colliders, colliders, CollidersComponent) \
    DATA(Command, command, CommandComponent) \
    DATA(CrewMember, crewMember, CrewMemberComponent) \
    FLAG(Damageable, Damageable, DamageableComponent) \
    DATA(DeadLand, deadLand, DeadLandComponent) \
    DATA(Depot, depot, DepotComponent) \
    FLAG(DestroyZoneEntity, DestroyZoneEntity, DestroyZoneEntityComponent) \
    FLAG(Draggable, Draggable, DraggableComponent) \
    FLAG(Enemy, Enemy, EnemyComponent) \
    DATA(EntityFollow, entityFollow, EntityFollowComponent) \
    FLAG(Fish, Fish, FishComponent) \
    DATA(Flasher2D, flasher2D, Flasher2DComponent) \
    DATA(FleetInvasion, fleetInvasion, FleetInvasionComponent) \
    DATA(FleetInvasionSpawnPoint, fleetInvasionSpawnPoint, FleetInvasionSpawnPointComponent) \
    DATA(GroupSpawner, groupSpawner, GroupSpawnerComponent) \
    FLAG(Highlight, Highlight, HighlightComponent) \
    DATA(HpRegeneration, hpRegeneration, HpRegenerationComponent) \
    FLAG(InstantBullet, InstantBullet, InstantBulletComponent) \
    FLAG(Kraken, Kraken, KrakenComponent) \
    DATA(LootHolder, lootHolder, LootHolderComponent) \
    DATA(MarkerPath, markerPath, MarkerPathComponent) \
    FLAG(MinimapNavigator, MinimapNavigator, MinimapNavigator) \
    DATA(ObjectContainer, objectContainer, ObjectContainerComponent) \
    DATA(ObjectHUD, objectHUD, ObjectHUDComponent) \
    DATA(ObjectOnDestroyAudio, objectOnDestroyAudio, ObjectOnDestroyAudioComponent) \
    DATA(Opponent, opponent, OpponentComponent) \
    DATA(OrderList, orderList, OrderListComponent) \
    FLAG(PersistentAreaOfEffect, PersistentAreaOfEffect, PersistentAreaOfEffectComponent) \
    FLAG(PersistLevelObject, PersistLevelObject, PersistLevelObjectComponent) \
    FLAG(PersistZoneObject, PersistZoneObject, PersistZoneObjectComponent) \
    FLAG(Player, Player, PlayerComponent) \
    DATA(PointOfInterest, pointOfInterest, PointOfInterestComponent) \
    DATA(PVPSpawnPoint, pVPSpawnPoint, PVPSpawnPointComponent) \
    DATA(Rigidbody, rigidbody, RigidbodyComponent) \
    DATA(SessionVolatile, sessionVolatile, SessionVolatileComponent) \
    DATA(ShipEquipment, shipEquipment, ShipEquipmentComponent) \
    FLAG(Shipwreck, Shipwreck, ShipwreckComponent) \
    FLAG(Skirmish, Skirmish, SkirmishComponent) \
    DATA(StatsSwitcher, statsSwitcher, StatsSwitcherComponent) \
    FLAG(Stronghold, Stronghold, StrongholdComponent) \
    FLAG(Targetable, Targetable, TargetableComponent) \
    DATA(TimedCommand, timedCommand, TimedCommandComponent) \
    DATA(TradeFleet, tradeFleet, TradeFleetComponent) \
    DATA(UIFlasher, uIFlasher, UIFlasherComponent) \
    DATA(VFXReferences, vFXReferences, VFXReferencesComponent) \
    DATA(WeaponBullet, weaponBullet, WeaponBulletComponent) \
    FLAG(ZoneCamp, ZoneCamp, ZoneCampComponent) \
    FLAG(ZoneCloud, ZoneCloud, ZoneCloudComponent) \
    FLAG(ZoneIsland, ZoneIsland, ZoneIslandComponent) \
    DATA(ZoneObject, zoneObject, ZoneObjectComponent) \
    DATA(ZoneObjectStateVFX, zoneObjectStateVFX, ZoneObjectStateVFXComponent) \
    DATA(ZoneObjectStats, zoneObjectStats, ZoneObjectStatsComponent) \
    DATA(ZoneTribe, zoneTribe, ZoneTribeComponent) \
    DATA(FSM, fSM, FSMComponent) \
    DATA(AutoDestroy, autoDestroy, AutoDestroyComponent) \
    DATA(Cell, cell, CellComponent) \
    DATA(Grid, grid, GridComponent) \
    DATA(ObjectData, objectData, ObjectDataComponent) \
    SHARED(Resource, ResourceComponent) \
    SHARED(View, ViewComponent)

// The position of a row is its index: AudioFadeInEffect is 0, Sound 5, Resource 6 and View 7, and
// TotalComponents, which follows the last row in the enum, becomes 8. Resource and View end the
// game table too, but at higher indices, so code that serves both contexts must be handed the
// index, as the constructor of ViewEntity is.
#define AUDIO_COMPONENTS(DATA, FLAG, SHARED) \
    DATA(AudioFadeInEffect, audioFadeInEffect, AudioFadeInEffectComponent) \
    DATA(AudioFadeOutEffect, audioFadeOutEffect, AudioFadeOutEffectComponent) \
    FLAG(AudioPaused, AudioPaused, AudioPausedComponent) \
    FLAG(AudioRecycle, AudioRecycle, AudioRecycleComponent) \
    DATA(BGM, bGM, BGMComponent) \
    DATA(Sound, sound, SoundComponent) \
    SHARED(Resource, ResourceComponent) \
    SHARED(View, ViewComponent)
// clang-format on

#define COMPONENT_IGNORE(...)
// The dots swallow the rest of a row, so this one macro fits the three arguments of DATA and FLAG
// as well as the two of SHARED. The comma at its end lets the rows follow one another in an enum,
// with TotalComponents after the last.
#define COMPONENT_NAME(Name, ...) Name,
// The # makes a string of the argument as it is spelled, so a text cannot drift from its
// enumerator. The comma left after the last row is allowed in an array initialiser.
#define COMPONENT_NAME_TEXT(Name, ...) #Name,
// A declaration is enough for the references and by-value parameters in the accessor declarations.
// Code that passes a component by value or reads its fields needs the full class. Expand it inside
// the namespace, since COMPONENT_TYPE looks for the class there.
#define COMPONENT_DECLARE_CLASS(Name, accessor, Class) struct Class;
// The namespace prefix matters where Name and Class are spelled alike, as for GridEquipment and
// MinimapNavigator. Inside componentTypes() the bare word would find the lookup's enumerator
// first, and TypeId::Of would be given a value instead of a type.
#define COMPONENT_TYPE(Name, accessor, Class) TypeId::Of<brinehold::Class>(),
// SHARED rows carry no getter, and a macro with three fixed parameters rejects two arguments, so
// they need this form of COMPONENT_TYPE.
#define COMPONENT_SHARED_TYPE(Name, Class) TypeId::Of<brinehold::Class>(),

// The getter is const yet hands out a mutable reference, so a field can be changed in place
// without a call to Replace; AutoDestroySystem counts its time down that way. The ## joins a
// prefix to Name: the row BGM yields bGM(), hasBGM(), AddBGM(), ReplaceBGM() and RemoveBGM().
#define COMPONENT_DECLARE_DATA_ACCESSORS(Name, getter, Class) \
    Class& getter() const;                                    \
    bool has##Name() const;                                   \
    void Add##Name(Class values);                             \
    void Replace##Name(Class values);                         \
    void Remove##Name();

// The methods are named after Adjective, not Name, which matters where the two differ: the row
// IsConquered with the adjective Conquered yields isConquered() and SetIsConquered(), while its
// enumerator stays IsConquered.
#define COMPONENT_DECLARE_FLAG_ACCESSORS(Name, Adjective, Class) \
    bool is##Adjective() const;                                  \
    void SetIs##Adjective(bool value);

// The static_cast checks nothing at run time, so index and Class must come from the same row, or
// the getter reads one component as another. The index may be any expression valid inside a
// method: GameEntity passes an enumerator, ViewEntity a member variable. Values arrive by copy and
// are moved on, so the caller's object is left alone unless the caller moves it in. The classes
// must be complete and the utility header included where this is expanded.
#define COMPONENT_DEFINE_DATA_ACCESSORS(EntityClass, index, Name, getter, Class) \
    Class& EntityClass::getter() const {                                         \
        return *static_cast<Class*>(GetComponent(index));                        \
    }                                                                            \
    bool EntityClass::has##Name() const {                                        \
        return HasComponent(index);                                              \
    }                                                                            \
    void EntityClass::Add##Name(Class values) {                                  \
        AddComponent(index, std::move(values));                                  \
    }                                                                            \
    void EntityClass::Replace##Name(Class values) {                              \
        ReplaceComponent(index, std::move(values));                              \
    }                                                                            \
    void EntityClass::Remove##Name() {                                           \
        RemoveComponent(index);                                                  \
    }

// A flag has no value of its own: having the component means true and lacking it means false. That
// is why neither the class nor a getter is asked for here, and the index alone is enough.
#define COMPONENT_DEFINE_FLAG_ACCESSORS(EntityClass, index, Adjective) \
    bool EntityClass::is##Adjective() const {                          \
        return HasComponent(index);                                    \
    }                                                                  \
    void EntityClass::SetIs##Adjective(bool value) {                   \
        SetFlag(index, value);                                         \
    }
