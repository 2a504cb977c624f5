/*
 * Builds ships, spawners, walls, weapons and shots for the sea and checks their stats, sides,
 * behaviour, and what their destruction sets off. The fixture supplies one ship, the raider, and
 * one spawner, the nest; tests bend these by editing the loaded records and then creating again.
 * The level in the save decides which battle rules apply, so it has to be set before the call
 * under test. Views come from a pool, and several tests create, destroy and create again to see
 * what carries over.
 */
#include "data/records/AllTables.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/components/AllComponents.h"
#include "island/maps/TILED_DataProvider.h"
#include "online/fleet/FleetService.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/world/SpriteRenderer.h"
#include "sea/combat/Equipment.h"
#include "support/EventRecorder.h"
#include "support/FactoryTest.h"

namespace brinehold {
namespace {

/// Only the size of its map matters.
constexpr char Zone[] = "island_level_0";

class SeaEntitiesTest : public FactoryTest {
protected:
    SeaEntitiesTest() {
        AddTemplate("hull", "<seaShip/>");
        // Each level carries at most one battle flag, and the level in the save selects among
        // them. The deck has none, but names the raider as its ship.
        AddRows<LevelDetailsDataRoot>("level_details_data", R"([
            {"id": "sea", "isZone": true}, {"id": "fight", "isSkirmish": true}, {"id": "siege", "isArena": true},
            {"id": "raid", "isFleetInvasion": true}, {"id": "duel", "isPvp": true},
            {"id": "deck", "zoneObjectId": "raider"}])");
        AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([
            {"objectId": "raider", "template": "hull", "statsId": "raider", "persistInZone": true},
            {"objectId": "nest", "groupSpawnerType": "Single", "onTimeoutCommand": "hatch",
             "disableTimeoutOnAwake": true, "groupSpawnTimeout": {"min": 8, "max": 8}, "groupMaxSize": 5}])");
        // The speed of 9 lies above its cap of 4, so the cap has to show in the finished ship.
        AddRows<ZoneObjectStatsDataRoot>("zone_objects_stats_data", R"([{"statsId": "raider", "hp": 100, "hpCap": 900,
            "movementType": "AiFighter", "maxSpeed": 9, "maxSpeedCap": 4, "isDamageable": true,
            "equipmentList": [{"Key": "gun", "Value": 3}]}])");
        AddRows<EquipmentsDataRoot>("equipments_data", R"([{"id": "gun"}, {"id": "mortar"}, {"id": "pot"},
            {"id": "mine"}, {"id": "plate", "type": "Armor"}])");
        AddRows<WeaponsDataRoot>("weapons_data", R"([
            {"id": "gun", "baseDamage": 10, "addedDamageValue": 0.5, "reloadTime": 4, "AoeAnticipationTime": 1,
             "MaxRange": 7, "bulletTemplate": "template_bullet", "bulletVFX": "splash_fx"},
            {"id": "mortar", "weaponType": "Aoe", "MinRange": 2, "MaxRange": 9, "aoeDamageRange": 3,
             "AoeIndicatorTemplate": "template_aoe_indicator"},
            {"id": "pot", "weaponType": "Paoe", "MinRange": 3, "MaxRange": 6}, {"id": "mine", "weaponType": "Trail"}])");
        AddRows<ArmorsDataRoot>("armors_data", R"([{"id": "plate", "baseResistance": 2, "addedResistanceValue": 1}])");
        save->currentLevelId = "sea";
        save->currentZoneLevelId = "sea";
    }

    // Goes without a view unless asked, which also means no announcement; tests of events or nodes
    // must pass true.
    Ref<GameEntity> Make(const std::string& id, bool includeView = false, Vector3 position = {}) {
        return factory.CreateZoneObject(id, Zone, "", position, includeView);
    }

    // Fits equipment to a bare entity with no zone row behind it, so the outcome depends on the
    // equipment list alone.
    Ref<GameEntity> Armed(const EntityFactory::EquipmentList& equipment) {
        const Ref<GameEntity> ship = Contexts::sharedInstance().game.CreateEntity();
        factory.AttachEquipments(ship, equipment, 1, 1, false);
        return ship;
    }

    // The spawner knows its members by unique id only, so the raider is made first and then
    // entered in the group.
    Ref<GameEntity> MemberOf(const Ref<GameEntity>& spawner) {
        const Ref<GameEntity> member = Make("raider");
        spawner->groupSpawner().AddInGroup(member->uniqueId());
        return member;
    }

    // The flag has to be set before Destroy, because destruction looks at it to tell a sinking
    // from plain removal. Without it a spawner does not react to the loss.
    static void Sink(const Ref<GameEntity>& ship) {
        ship->SetIsDestroyZoneEntity(true);
        ship->Destroy();
    }

    // Hands out the loaded record, not a copy: an edit through it affects raiders made afterwards.
    Ref<ZoneObjectStatsData> RaiderStats() { return data.GetZoneObjectStatsData("raider"); }
};

// A map cell is 2 units wide, z runs from 0 downwards, and a margin of 2 is kept along the edges.
// So x = -50 becomes 2, and z = -999 becomes 2 - 2 * cells.y.
TEST_F(SeaEntitiesTest, AShipIsPlacedOnTheWaterInsideTheMapAndAnnounced) {
    const IntVector2 cells = Get<TILED_DataProvider>().GetMapSize(Zone);
    EventRecorder<Ref<GameEntity>> created{"create_zone_entity"};
    Make("raider");
    const Ref<GameEntity> ship = Make("raider", true, {-50, 7, -999});

    EXPECT_THAT(created.values, testing::ElementsAre(ship));
    EXPECT_EQ(ship->position(), Vector3(2, 0, 2 - 2.0f * cells.y));
    // The clamp alone leaves the height of 7 as it is; it is the creation of the ship above that
    // brings it down to 0.
    EXPECT_EQ(factory.ClampZoneObjectPosition(Zone, {999, 7, 50}), Vector3(2.0f * cells.x - 2, 7, -2));
    EXPECT_EQ(ship->belongsToZone().ZoneLayerId, "NO_ZONE_LAYER_ID");
    EXPECT_EQ(ship->zoneObjectStats().MaxSpeed, 4);
    EXPECT_TRUE(ship->isEnemy() && ship->isDamageable() && ship->hasAIFighter() && ship->hasRigidbody());
    EXPECT_TRUE(ship->zoneObjectStateVFX().smokeVFX);
}

// The raider starts from 100 hp. At sea the pirate level's scale of 5 gives 500, and the skirmish
// doubles that to 1000, so hpCap 900 does not bound the final figure. The arena uses its own 3
// without the 5, which gives 300.
TEST_F(SeaEntitiesTest, EachKindOfBattleSetsItsOwnDifficulty) {
    AddRows<SkirmishesDataRoot>("skirmishes_data", R"([{"id": "s", "hpDifficultyMultiplier": 2}])");
    AddRows<FortArenasDataRoot>("fort_arenas_data", R"([{"id": "a", "hpDifficultyMultiplier": 3, "fortHp": 55}])");
    AddRows<FleetInvasionDataRoot>("fleet_invasion_data",
                                   R"([{"totalPirateLevel": 9999, "hpDifficultyMultiplier": 7}])");
    data.GetPirateLevelData(0)->enemyHPScale = 5;
    data.GetZoneObjectData("raider")->appliesDifficultyScaling = true;
    save->currentSkirmishLevelId = "s";
    save->currentIslandLevelId = "a";
    const Ref<FleetData> fleet = MakeRef<FleetData>();
    fleet->invasionData = MakeRef<FleetInvasionEntryData>();
    // Must equal the totalPirateLevel of the invasion row for that row to be found.
    fleet->invasionData->fleetLevel = 9999;
    Get<FleetService>().currentFleetData = fleet;

    const std::pair<const char*, float> cases[] = {{"sea", 500}, {"fight", 1000}, {"siege", 300}, {"raid", 1400}};
    for (const auto& [level, hp] : cases) {
        save->currentLevelId = level;
        EXPECT_EQ(Make("raider")->zoneObjectStats().MaxHp, hp) << level;
    }
    // The loop leaves the level at raid, yet a fort takes its hp from fortHp in the arena row
    // named by currentIslandLevelId, and no multiplier is applied to the 55.
    RaiderStats()->groupId = {"fort"};
    EXPECT_EQ(Make("raider")->zoneObjectStats().Hp, 55);
}

TEST_F(SeaEntitiesTest, ThePlayerIsOnNeitherSideAndHazardsAreNobodysEnemy) {
    RaiderStats()->groupId = {"player"};
    EXPECT_TRUE(Make("raider")->isAlly());

    // The group is still "player" here, so the movement type outweighs it: the player's own ship
    // is no ally, and its hp is the 42 from the runtime ship data, not the row's 100.
    RaiderStats()->movementType = "Player";
    Get<RuntimeShipDataService>().GetRuntimeShipData()->CurrentHp = 42;
    const Ref<GameEntity> own = Make("raider");
    EXPECT_FALSE(own->isAlly() || own->isEnemy() || own->hasShipEquipment() || own->hasAIFighter());
    EXPECT_EQ(own->zoneObjectStats().Hp, 42);

    RaiderStats()->groupId = {};
    data.GetZoneObjectData("raider")->typeId = "paoe";
    EXPECT_FALSE(Make("raider")->isEnemy());
}

// Damage is base plus level times the added value, rounded with halves going to the even number:
// 10 + 3 * 0.5 = 11.5 and 10 + 5 * 0.5 = 12.5 both give 12. The plate comes to 2 + 4 * 1 = 6.
TEST_F(SeaEntitiesTest, EquipmentRoundsHalvesToEvenAndOnlyThePlayerReloadsFaster) {
    const Ref<GameEntity> ship = Armed({{"gun", 3}, {"gun", 5}, {"plate", 4}, {"lost", 1}});
    // Equipment without a row is reported and left out, and the rest is still fitted.
    EXPECT_EQ(reports.Take("lost"), 1);
    const Ref<Weapon> gun = ship->shipEquipment().Weapons.at(0);
    EXPECT_EQ(gun->BaseDamage, 12);
    EXPECT_EQ(ship->shipEquipment().Weapons.at(1)->BaseDamage, 12);
    EXPECT_EQ(ship->shipEquipment().Armors.at(0)->BaseResistance, 6);
    // The reload of 4 is split in two: the anticipation time of 1 ends up in ReloadTime, and the
    // other 3 are counted here.
    EXPECT_EQ(gun->CurrentAoeIndicatorTime, 3);
    EXPECT_EQ(gun->ReloadTime, 1);
    EXPECT_EQ(ship->shipEquipment().maxRange, 7);
    // A ship without weapons has a range of -1, which cannot be mistaken for a real distance.
    EXPECT_EQ(Armed({{"plate", 0}})->shipEquipment().maxRange, -1);

    const Ref<RuntimeShipData> own = Get<RuntimeShipDataService>().GetRuntimeShipData();
    own->ReloadTimeFlatBoost = 0.5f;
    own->ReloadTimePercentageBoost = 0.1f;
    ship->SetIsPlayer(true);
    ship->shipEquipment().ActiveWeapon = {gun};
    factory.AttachEquipments(ship, {{"gun", 0}}, 1, 1, true);
    // The two boosts bring the 3 down to 2.65. The count below starts at 0 instead of the full
    // time, so this gun has no first wait.
    EXPECT_FLOAT_EQ(ship->shipEquipment().Weapons.at(0)->AoeIndicatorTime, 2.65f);
    EXPECT_EQ(ship->shipEquipment().Weapons.at(0)->CurrentAoeIndicatorTime, 0);
    // A refit replaces the Weapons list but leaves the active weapon alone, so this is still the
    // gun object from before.
    EXPECT_THAT(ship->shipEquipment().ActiveWeapon, testing::ElementsAre(gun));
}

TEST_F(SeaEntitiesTest, NewStatsChangeTheBehaviourButNotTheGrudge) {
    const Ref<GameEntity> ship = Make("raider");
    const Ref<GameEntity> foe = Make("raider");
    // Values a new component would not have, so that the checks below can tell what was reset from
    // what was carried over.
    ship->aIFighter().currentState = AIShipState::FIGHT;
    ship->aIFighter().lastHitter = foe;
    ship->aIFighter().fightTarget = foe;
    RaiderStats()->movementType = "AiAOE";
    factory.ReplaceAIComponent(ship, RaiderStats());
    // The ship still carries nothing but its gun, so making it an AiAOE ship is reported.
    EXPECT_EQ(reports.Take("The AI Ship raider is configured as AiAOE"), 1);

    RaiderStats()->equipmentList = {{"mortar", 0}, {"pot", 0}, {"gun", 0}};
    factory.SetZoneObjectStatData(ship, RaiderStats(), false);
    // The old behaviour is gone and the fight with it: no target, and back to roaming. Only the
    // last hitter moves over to the new component.
    EXPECT_FALSE(ship->hasAIFighter() || ship->aIAOE().fightTarget);
    EXPECT_EQ(ship->aIAOE().currentState, AIShipState::ROAMING);
    EXPECT_EQ(ship->aIAOE().lastHitter, foe);
    // Both ends take the smaller value of the mortar (2 to 9) and the pot (3 to 6), which gives 2
    // and 6. At 6 the ship is close enough for both.
    EXPECT_EQ(ship->aIAOE().minRange, 2);
    EXPECT_EQ(ship->aIAOE().maxRange, 6);
}

// Two plates against one gun make a rammer, and so does having nothing at all. Two mines outnumber
// a single plate and mortar. Ties are settled too: two pots against two mines give the AOE
// behaviour, one mortar against one gun the fighter.
TEST_F(SeaEntitiesTest, AnOpponentFightsInTheWayThatSuitsItsEquipment) {
    const std::pair<EntityFactory::EquipmentList, int> cases[] = {
        {{{"plate", 0}, {"plate", 0}, {"gun", 0}}, GameComponentsLookup::AIRammingOpponent},
        {{}, GameComponentsLookup::AIRammingOpponent},
        {{{"plate", 0}, {"mortar", 0}, {"mine", 0}, {"mine", 0}}, GameComponentsLookup::AITrailOpponent},
        {{{"pot", 0}, {"pot", 0}, {"mine", 0}, {"mine", 0}}, GameComponentsLookup::AIAOEOpponent},
        {{{"mortar", 0}, {"gun", 0}}, GameComponentsLookup::AIFighterOpponent}};
    for (const auto& [equipment, behaviour] : cases) {
        const Ref<GameEntity> ship = Armed(equipment);
        // Equipment has to be fitted before this call, since the behaviour is chosen from what the
        // ship carries.
        factory.AddAIOpponentComponent(ship, {}, true);
        EXPECT_TRUE(ship->HasComponent(behaviour)) << testing::PrintToString(equipment);
    }
}

TEST_F(SeaEntitiesTest, AnOpponentWithAnUnknownShipSailsThePlayersAndFleesOutsideADuel) {
    const auto profile = FromJson<Ref<RuntimeProfileData>>(R"({"playerName": "Anne", "shipLevelId": "from_the_future",
        "shipFigurehead": {"Id": "from_the_future"}, "equipments": [{"Id": "gun", "Level": 3}]})",
                                                           "profile");
    // The profile's ship level has no row, so the save's own ship level stands in for it, and deck
    // leads to the raider.
    save->currentShipLevelId = "deck";
    const Ref<GameEntity> roaming = factory.CreateOpponentZoneObject("raider", Zone, "", profile, {9, 0, -9});
    EXPECT_TRUE(roaming->hasAIFlee() && roaming->isEnemy());
    // The type is set by the factory for opponents; the raider's row has none.
    EXPECT_EQ(roaming->typeId(), "pvp_opponent");
    EXPECT_EQ(roaming->zoneObjectStats().DisplayName, "Anne");
    EXPECT_GT(roaming->zoneObjectStats().Hp, 0);
    // An unknown figurehead id still leaves exactly one figure on the pivot, neither none nor two.
    EXPECT_EQ(factory.CreateShipFigurehead(roaming, "")->GetPivot("figurehead")->ChildCount(), 1);

    save->currentLevelId = "duel";
    // With isPvp set on the level, the same profile fights instead of fleeing, and its gun makes
    // it a fighter.
    EXPECT_TRUE(factory.CreateOpponentZoneObject("raider", Zone, "", profile, {})->hasAIFighterOpponent());
}

TEST_F(SeaEntitiesTest, APooledWallIsStretchedFromItsTemplateEachTime) {
    AddTemplate("reef",
                R"(<seaObject><BoxCollider size="2 1 2"/><sprite sprite="marker_disc" size="2 2"/></seaObject>)");
    AddRows<ZoneObjectsDataRoot>("zone_objects_data", R"([
        {"objectId": "across", "typeId": "horizontal_invisible_wall", "template": "reef"},
        {"objectId": "down", "typeId": "vertical_invisible_wall", "template": "reef"}])");
    const float length = 2.0f * Get<TILED_DataProvider>().GetMapSize(Zone).y;
    // Gives a view that was stretched along x back to the pool, so the next wall of the same
    // template may receive it. If sizes were taken from the node as found, the wall below would be
    // too wide.
    Make("across", true)->Destroy();
    const Ref<GameEntity> wall = Make("down", true, {-50, 0, 0});

    // The wall keeps the template's 2 and 1 and gets the full depth of the map along z. On the
    // flat sprite below, that depth is the second axis.
    EXPECT_EQ(wall->viewObject()->GetScript<BoxCollider>()->Size(), Vector3(2, 1, length));
    EXPECT_EQ(wall->viewObject()->GetScriptInChildren<SpriteRenderer>()->Size(), Vector2(2, length));
    // Walls are not clamped into the map: a ship at x = -50 would be moved to 2.
    EXPECT_EQ(wall->position().x, -50);
}

TEST_F(SeaEntitiesTest, AShotStartsWithItsTrailAndItsMarkerHasTheSizeOfTheBlast) {
    const Ref<GameEntity> marker = factory.CreateAoeIndicator({5, 0, 5}, "mortar", 2);
    // The scale is the mortar's aoeDamageRange of 3.
    EXPECT_EQ(marker->viewObject()->Find("renderRoot")->LocalScale(), Vector3::One * 3);
    // The mortar's row names no bulletVFX, so there is no trail to make and the result is null.
    EXPECT_FALSE(factory.CreateBulletTrailEntity("mortar", marker));

    const auto shot =
        factory.CreateBullet({1, 0, 2}, {}, {5, 0, 5}, data.GetWeaponData("gun"), 1, 9, marker, "", false);
    EXPECT_TRUE(shot->weaponBullet().BulletTransform && shot->weaponBullet().ShadowTransform);
    const auto trail = Contexts::sharedInstance().game.GetGroup(GameMatcher::EntityFollow).GetSingleEntity();
    EXPECT_EQ(trail->entityFollow().follow, shot);
    // The trail is placed at the muzzle straight away, so it does not first appear at the origin
    // and then jump to the shot.
    EXPECT_EQ(trail->position(), Vector3(1, 0, 2));
}

TEST_F(SeaEntitiesTest, ADestroyedShipLeavesItsViewStillAndEmptyForTheNext) {
    const Ref<GameEntity> ship = Make("raider", true);
    // These handles are reached through the ship, so they have to be taken before it is destroyed.
    const Handle<Node> view = ship->viewObject();
    const Handle<Node> smoke = ship->GetPivot("smoke_fx");
    // Stands for something that another part of the game has hung on the ship. It has to be
    // switched off too, or it would reappear with the next ship that gets this view.
    const Handle<Node> borrowed = Node::Create("flag", ship->GetPivot("objectPool"));
    smoke->SetActive(true);
    ship->SetLocalEulerAngles({0, 90, 0});
    ship->rigidbody().value->velocity = Vector3::One;
    EventRecorder<Ref<GameEntity>> destroyed{"destroy_grid_entity"};
    Sink(ship);

    EXPECT_THAT(destroyed.values, testing::ElementsAre(ship));
    EXPECT_FALSE(view->ActiveSelf() || smoke->ActiveSelf() || borrowed->ActiveSelf());
    // The next raider receives the very same node, so the checks after it show what a reused view
    // starts with: no turn, no speed, and a collider that works.
    EXPECT_EQ(Make("raider", true)->viewObject(), view);
    EXPECT_EQ(view->LocalEulerAngles(), Vector3::Zero);
    EXPECT_EQ(view->GetScript<Rigidbody>()->velocity, Vector3::Zero);
    EXPECT_TRUE(view->GetScript<Collider>()->Enabled());
}

TEST_F(SeaEntitiesTest, OnlySinkingAtSeaRestartsTheSpawnerUntilTheZoneIsCompleted) {
    const Ref<GameEntity> nest = Make("nest");
    // Differs from the full 8, so that a restart of the timer can be seen.
    nest->timedCommand().remainingTime = 1;
    MemberOf(nest)->Destroy();
    save->currentLevelId = "deck";
    Sink(MemberOf(nest));
    // One raider was merely removed and the other sank while the level was the deck. Neither loss
    // reached the spawner: both ids are still listed and the timer has not started.
    EXPECT_EQ(nest->groupSpawner().containedUniqueIds.size(), 2u);
    EXPECT_FALSE(nest->timedCommand().enabled);

    save->currentLevelId = "sea";
    Sink(MemberOf(nest));
    EXPECT_TRUE(nest->timedCommand().enabled);
    // The count begins again from the full 8 instead of going on from 1.
    EXPECT_EQ(nest->timedCommand().remainingTime, 8);

    Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->completedZoneLevels.push_back("sea");
    Sink(MemberOf(nest));
    // Once the zone is completed, a sinking takes the timer away altogether, so nothing more will
    // hatch.
    EXPECT_FALSE(nest->hasTimedCommand());
}

TEST_F(SeaEntitiesTest, TheLastMemberTakesItsSpawnerAndThatSpawnersSpawnerWithIt) {
    // Both nests are built from this one row, so each of them goes when its group is empty.
    data.GetZoneObjectData("nest")->destroyIfGroupEmpty = true;
    const Ref<GameEntity> outer = Make("nest");
    const Ref<GameEntity> inner = Make("nest");
    outer->groupSpawner().AddInGroup(inner->uniqueId());
    const Ref<GameEntity> first = MemberOf(inner);
    const Ref<GameEntity> last = MemberOf(inner);
    EventRecorder<Ref<GameEntity>> destroyed{"destroy_grid_entity"};

    Sink(first);
    Sink(last);
    // An entity is announced only after the losses it causes. Sinking the first member leaves the
    // inner nest with one, so nothing else follows. Sinking the last empties the inner nest, whose
    // end empties the outer one; the outer is announced first, then the inner, then the ship that
    // began it.
    EXPECT_THAT(destroyed.values, testing::ElementsAre(first, outer, inner, last));
}

}  // namespace
}  // namespace brinehold
