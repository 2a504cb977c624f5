/*
 * Fires shots at ships and checks what a landed hit does to health, armour, the shooter and the
 * counters. A test places ships, puts a shot on its target and runs the hit system once, then
 * compares the entity's hit points with the player's own ship record, the recorded health events
 * and the zone's analytics. The player's health is kept in both the entity and the record, so
 * several tests check the two together. Amounts are small enough to follow by hand.
 */
#include "sea/combat/BulletHitSystem.h"

#include <set>
#include <string>

#include "analytics/AnalyticTracker.h"
#include "platform/json/Json.h"
#include "platform/widgets/Text.h"
#include "progression/tutorial/ActiveTutorial.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/combat/HpChangedEvent.h"
#include "support/EventRecorder.h"
#include "support/sea/SeaCombatTest.h"
#include "ui/binding/DataBindingService.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

class BulletHitSystemTest : public SeaCombatTest {
protected:
    // The counters are reached through a static call and outlast a single test, so they are
    // cleared here to let the tests expect exact totals.
    BulletHitSystemTest() { AnalyticTracker::Counters().zone = {}; }

    // One execution handles every shot placed so far, which lets a test land two shots in the same
    // step.
    void Land() { Started<BulletHitSystem>().Execute(); }

    // A shot that is spent is told by its entity no longer being enabled, so the reference must be
    // kept from before the hit.
    static bool Gone(const Ref<GameEntity>& shot) { return !shot->isEnabled(); }

    EventRecorder<HpChangedEvent> changes{"hp_changed"};
    const Ref<GameEntity> player = Ship("sloop", {20, 0, 0});
};

TEST_F(BulletHitSystemTest, DamageRoundsHalvesToEvenAndLeavesWholeHitPoints) {
    struct Case {
        float hp;
        float damage;
        float left;
    };
    float z = 0;
    // Damage of 2.5 rounds to 2 and leaves 48, while 3.5 rounds to 4 and leaves 46. In the third
    // case 7.4 - 3 = 4.4, and what is left goes up to the whole 5.
    for (const Case& c : {Case{50, 2.5f, 48}, Case{50, 3.5f, 46}, Case{7.4f, 3, 5}}) {
        // Each buoy gets its own place, so a shot cannot meet the buoy of an earlier case.
        z += 10;
        const Ref<GameEntity> buoy = Ship("buoy", {0, 0, z});
        buoy->zoneObjectStats().Hp = c.hp;
        const Ref<GameEntity> shot = ShotAt(player, buoy->position(), c.damage);
        Land();
        EXPECT_EQ(buoy->zoneObjectStats().Hp, c.left) << c.damage;
        EXPECT_TRUE(Gone(shot));
    }
}

TEST_F(BulletHitSystemTest, AHitThatSinksReportsTheHitPointsItRemoved) {
    const Ref<GameEntity> buoy = Ship("buoy");
    // The buoy has 10 hit points, so 2 of the 12 are more than it can lose. The event reports the
    // 10 removed, while the damage counter takes the full 12.
    ShotAt(player, buoy->position(), 12);
    Land();
    EXPECT_EQ(buoy->zoneObjectStats().Hp, 0);
    ASSERT_EQ(changes.values.size(), 1u);
    EXPECT_FALSE(changes.values.at(0).isPlayer);
    EXPECT_EQ(changes.values.at(0).hpChangeAmount, 10);
    EXPECT_EQ(AnalyticTracker::Counters().zone.DamageDealt, 12);
}

TEST_F(BulletHitSystemTest, ArmourTakesItsShareTimesTheReload) {
    // The plate resists pierce 1, and a blast gun half of that, for each of the gun's two seconds of reload.
    const Ref<GameEntity> raider = Ship("raider");
    ShotAt(player, raider->position(), 10);
    Land();
    // Half of 1 for two seconds makes 1, so 9 of the 10 get through and 100 falls to 91.
    EXPECT_EQ(raider->zoneObjectStats().Hp, 91);
    // Being hit also makes the raider turn to fighting and remember who shot it.
    EXPECT_EQ(raider->aIFighter().currentState, AIShipState::FIGHT);
    EXPECT_EQ(raider->aIFighter().lastHitter, player);
}

TEST_F(BulletHitSystemTest, ThePlayersArmourIsBoostedByTheShipBeforeItsShareIsTaken) {
    factory.AttachEquipments(player, {{"plate", 0}}, 1, 1, true);
    // The boosts belong to the ship's record and not to the entity, so they reach the armour
    // because the one hit is the player's ship.
    ship->ArmorsTypeFlatBoost = {{EquipmentSpecialtyType::Pierce, 2}};
    ship->ArmorsTypePercentageBoost = {{EquipmentSpecialtyType::Pierce, 0.5f}};
    ship->ArmorPercentageBoost = 0.1f;
    ship->ArmorFlatBoost = 0.5f;
    // (1 + 2) x 1.5 = 4.5, and 4.5 + 0.45 + 0.5 = 5.45, of which a blast meets half for each of two seconds: a shot of
    // 20 takes 14.55, or 15.
    const Ref<GameEntity> raider = Ship("raider", {-20, 0, 0});
    ShotAt(raider, player->position(), 20);
    Land();
    EXPECT_EQ(player->zoneObjectStats().Hp, 85);
}

TEST_F(BulletHitSystemTest, TheEnemyDamagesThePlayersShipAndItsRecord) {
    const Ref<GameEntity> raider = Ship("raider", {-20, 0, 0});
    ShotAt(raider, player->position(), 30);
    Land();
    EXPECT_EQ(player->zoneObjectStats().Hp, 70);
    // The record has to follow the entity, or the ship would have different health once the record
    // is read again.
    EXPECT_EQ(ship->CurrentHp, 70);
    ASSERT_EQ(changes.values.size(), 1u);
    EXPECT_TRUE(changes.values.at(0).isPlayer);
    EXPECT_EQ(changes.values.at(0).newHpTotal, 70);
    EXPECT_EQ(AnalyticTracker::Counters().zone.DamageTaken, 30);
}

TEST_F(BulletHitSystemTest, ATutorialNeverSinksThePlayersShipAndLeavesItTwoHitPoints) {
    const auto tutorial = MakeRef<ActiveTutorial>(FromJson<Ref<TutorialData>>(R"({"id": "first_fight"})", "test"));
    tutorial->Init({FromJson<Ref<TutorialStep>>(R"({"id": "first_fight", "index": 0})", "test")}, Get<GUIService>(),
                   Get<DataBindingService>());
    Get<TutorialService>().activeTut = tutorial;
    const Ref<GameEntity> raider = Ship("raider", {-20, 0, 0});
    // A shot of 150 against 100 hit points would sink the ship. The tutorial stops it at 2, so the
    // event and the counter both show 98, the amount really lost.
    ShotAt(raider, player->position(), 150);
    Land();
    // Cleared before the checks, because a failed ASSERT leaves the test at once and would skip a
    // reset placed further down.
    Get<TutorialService>().activeTut = nullptr;
    EXPECT_EQ(player->zoneObjectStats().Hp, 2);
    EXPECT_EQ(ship->CurrentHp, 2);
    ASSERT_EQ(changes.values.size(), 1u);
    EXPECT_EQ(changes.values.at(0).hpChangeAmount, 98);
    EXPECT_EQ(AnalyticTracker::Counters().zone.DamageTaken, 98);
    EXPECT_EQ(AnalyticTracker::Counters().zone.PlayerKilledCount, 0);
}

TEST_F(BulletHitSystemTest, ShotsFromAShooterSunkMeanwhileSinkTheShipOnceAndNameNobody) {
    // A monster's last shots may still be in the air, or its pools on the water, when it goes down.
    const Ref<GameEntity> raider = Ship("raider", {-20, 0, 0});
    ShotAt(raider, player->position(), 150);
    ShotAt(raider, player->position(), 150);
    // The shooter is destroyed after firing and before the hits are handled, so the system cannot
    // rely on the shooter still existing. Both shots are deadly and land in one step, yet the kill
    // is counted once.
    raider->Destroy();
    Land();
    EXPECT_EQ(ship->CurrentHp, 0);
    EXPECT_EQ(AnalyticTracker::Counters().zone.PlayerKilledCount, 1);
}

TEST_F(BulletHitSystemTest, SpikedArmourSendsItsShareOfAHitBackAtTheShooter) {
    AddRows<EquipmentsDataRoot>("equipments_data", R"([{"id": "spikes", "type": "Armor", "specialty": "Pierce"}])");
    // The spikes are given no resistance, so the whole 10 reaches the wearer, and half of it, 5,
    // goes back to the shooter.
    AddRows<ArmorsDataRoot>("armors_data", R"([{"id": "spikes", "reflectDamage": 0.5}])");
    const Ref<GameEntity> hedgehog = Ship("buoy");
    // Raised from the buoy's usual 10 so that the hit does not sink it.
    hedgehog->zoneObjectStats().Hp = 100;
    factory.AttachEquipments(hedgehog, {{"spikes", 0}}, 1, 1, true);
    ShotAt(player, hedgehog->position(), 10);
    Land();
    EXPECT_EQ(hedgehog->zoneObjectStats().Hp, 90);
    EXPECT_EQ(player->zoneObjectStats().Hp, 95);
    EXPECT_EQ(ship->CurrentHp, 95);
    ASSERT_FALSE(changes.values.empty());
    // The first event is the player's: the share sent back is reported ahead of the hit that
    // caused it.
    EXPECT_TRUE(changes.values.front().isPlayer);
    EXPECT_EQ(changes.values.front().hpChangeAmount, 5);
    // What comes back at the player's ship counts as taken, the hit itself as dealt.
    EXPECT_EQ(AnalyticTracker::Counters().zone.DamageTaken, 5);
    EXPECT_EQ(AnalyticTracker::Counters().zone.DamageDealt, 10);
}

TEST_F(BulletHitSystemTest, AShareSentBackThatRoundsToNothingFloatsNoFigure) {
    // Figures float up as the hull's points show, without decimals: burrs send back 0.4 of a point, which would read
    // "-0", and thorns a whole one.
    AddRows<EquipmentsDataRoot>("equipments_data", R"([{"id": "burrs", "type": "Armor", "specialty": "Pierce"},
        {"id": "thorns", "type": "Armor", "specialty": "Pierce"}])");
    AddRows<ArmorsDataRoot>("armors_data", R"([{"id": "burrs", "reflectDamage": 0.04},
        {"id": "thorns", "reflectDamage": 0.1}])");
    const Ref<GameEntity> burred = Ship("buoy", {0, 0, 10});
    const Ref<GameEntity> thorny = Ship("buoy", {0, 0, 20});
    for (const auto& [hedgehog, armour] : {std::pair{burred, "burrs"}, std::pair{thorny, "thorns"}}) {
        hedgehog->zoneObjectStats().Hp = 100;
        factory.AttachEquipments(hedgehog, {{armour, 0}}, 1, 1, true);
    }
    ShotAt(player, burred->position(), 10);
    Land();
    // Ten times 0.04 is 0.4. The loss is real and the hull keeps its fraction, even though no
    // figure is shown for it.
    EXPECT_FLOAT_EQ(player->zoneObjectStats().Hp, 99.6f);
    ShotAt(player, thorny->position(), 10);
    Land();
    EXPECT_FLOAT_EQ(player->zoneObjectStats().Hp, 99);

    // A multiset keeps both equal figures of -10 and does not depend on the order of the floating
    // labels.
    std::multiset<std::string> figures;
    for (const Handle<Node>& floating : Get<GUIService>().FloatingUiLayer->Children()) {
        // Inactive nodes are passed over, since they are not on show, and so are nodes without a
        // text.
        if (const auto label = floating->ActiveSelf() ? floating->GetScriptInChildren<Text>() : nullptr) {
            figures.insert(label->GetText());
        }
    }
    EXPECT_EQ(figures, (std::multiset<std::string>{"\n-10", "\n-10", "\n-1"}));
}

TEST_F(BulletHitSystemTest, ImmuneAndUnreachableObjectsTakeNothing) {
    const Ref<GameEntity> immune = Ship("buoy");
    immune->SetIsDamageable(false);
    // Built by hand instead of through ShotAt, because the shot has to cross its target on the way
    // to a point 3 further on. An object that cannot be damaged still stops it.
    const Ref<GameEntity> stopped =
        factory.CreateBullet(immune->position() + Vector3{0, 0, -1}, player, immune->position() + Vector3{0, 0, 3},
                             data.GetWeaponData("gun"), 0, 5, nullptr, "", false);
    stopped->weaponBullet().previousPos = immune->position() + Vector3{0, 0, -2};
    stopped->SetPosition(immune->position());
    Land();
    EXPECT_TRUE(Gone(stopped));
    EXPECT_EQ(immune->zoneObjectStats().Hp, 10);

    const Ref<GameEntity> ghost = Ship("buoy", {0, 0, 30});
    // Here the object takes no part in collisions, so even a shot aimed at its very position does
    // no harm.
    ghost->SetIsActiveCollider(false);
    ShotAt(player, ghost->position(), 5);
    Land();
    EXPECT_EQ(ghost->zoneObjectStats().Hp, 10);
    EXPECT_TRUE(changes.values.empty());
}

TEST_F(BulletHitSystemTest, AShotAtAFriendFliesOnUntilItArrives) {
    const Ref<GameEntity> friendly = Ship("sloop");
    // The target lies 3 beyond the friend, and the positions below put the shot right on the
    // friend in mid-flight. It has not arrived, so it must stay enabled.
    const Ref<GameEntity> shot =
        factory.CreateBullet({0, 0, -1}, player, {0, 0, 3}, data.GetWeaponData("gun"), 0, 5, nullptr, "", false);
    shot->weaponBullet().previousPos = {0, 0, -2};
    shot->SetPosition({0, 0, 0});
    Land();
    EXPECT_FALSE(Gone(shot));
    EXPECT_EQ(friendly->zoneObjectStats().Hp, 100);
}

TEST_F(BulletHitSystemTest, OnlyThePlayersOwnLingeringEffectsStealLifeForTheShip) {
    ship->LifeStealFlatBoost = 5;
    ship->CurrentHp = 50;
    player->zoneObjectStats().Hp = 50;
    const auto effect = [&](const std::string& group, Vector3 where) {
        const Ref<GameEntity> pool = Ship("raider", where);
        pool->SetIsPersistentAreaOfEffect(true);
        // The group decides whose pool it is. The hull is the same raider in both cases, so the
        // difference in life steal can come from nothing else.
        pool->zoneObjectStats().GroupId = {group};
        return pool;
    };
    const Ref<GameEntity> ours = effect("player", {0, 0, 40});
    const Ref<GameEntity> buoy = Ship("buoy", {3, 0, 40});
    ShotAt(ours, buoy->position(), 4);
    Land();
    EXPECT_EQ(buoy->zoneObjectStats().Hp, 6);
    // The flat boost of 5 takes 50 to 55 in entity and record alike, while the pool that fired the
    // shot gains nothing.
    EXPECT_EQ(player->zoneObjectStats().Hp, 55);
    EXPECT_EQ(ship->CurrentHp, 55);
    EXPECT_EQ(ours->zoneObjectStats().Hp, 100);

    const Ref<GameEntity> theirs = effect("pirates", {0, 0, 60});
    const Ref<GameEntity> ally = Ship("raider", {3, 0, 60});
    ally->zoneObjectStats().GroupId = {"player"};
    ShotAt(theirs, ally->position(), 4);
    Land();
    // The ally is a raider whose plate takes a share of the 4, so the check asks just for some
    // loss, enough to show that the hit landed without healing the player.
    EXPECT_LT(ally->zoneObjectStats().Hp, 100);
    EXPECT_EQ(player->zoneObjectStats().Hp, 55);
    EXPECT_EQ(ship->CurrentHp, 55);
}

TEST_F(BulletHitSystemTest, AHealingShotMendsAFriendUpToItsMaximum) {
    const Ref<GameEntity> healer = Ship("raider", {-20, 0, 0});
    const Ref<GameEntity> hurt = Ship("raider");
    hurt->zoneObjectStats().Hp = 97.5f;
    // Negative damage heals: 97.5 + 5 would be 102.5, which is held at the maximum of 100, and the
    // event carries that final total.
    ShotAt(healer, hurt->position(), -5);
    Land();
    EXPECT_EQ(hurt->zoneObjectStats().Hp, 100);
    ASSERT_EQ(changes.values.size(), 1u);
    EXPECT_EQ(changes.values.at(0).newHpTotal, 100);
}

}  // namespace
}  // namespace brinehold
