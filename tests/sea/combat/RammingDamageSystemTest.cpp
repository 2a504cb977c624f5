/*
 * Runs the ramming system one step at a time and checks who loses hit points, who gains them and
 * what is announced. Each test builds its ships, puts the victim at the bow with Charge, then
 * calls Execute and reads the outcome from the entities, the saved ship and the recorded events. A
 * ram takes effect only if speed, side, collider and cooldown allow it, so the tests vary one of
 * these while the others permit the hit.
 */
#include "sea/combat/RammingDamageSystem.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Node.h"
#include "sea/combat/HpChangedEvent.h"
#include "support/EventRecorder.h"
#include "support/sea/SeaCombatTest.h"

namespace brinehold {
namespace {

class RammingDamageSystemTest : public SeaCombatTest {
protected:
    /// A rammer sailing at `speed`, with `victim` right at its bow.
    void Charge(const Ref<GameEntity>& rammer, const Ref<GameEntity>& victim, float speed) {
        // An unrotated ship has its bow towards negative x, so 0.6 further that way is just ahead
        // of the pivot. The velocity below uses minus Right for the same reason: with the opposite
        // sign the ship would back away from its victim.
        victim->SetPosition(rammer->GetPivot("ramDamagePivot")->Position() + Vector3{-0.6f, 0, 0});
        rammer->rigidbody().value->velocity = -rammer->viewObject()->Right() * speed;
    }

    // As a member it listens for the whole test, so the sizes asserted below count healing as well
    // as damage.
    EventRecorder<HpChangedEvent> changes{"hp_changed"};
};

TEST_F(RammingDamageSystemTest, TheBowPointsWhereTheShipSails) {
    const Ref<GameEntity> rammer = Ship("ram", {0, 0, 0});
    EXPECT_LT(rammer->GetPivot("ramDamagePivot")->Position().x, -1);
}

TEST_F(RammingDamageSystemTest, ARamNeedsItsShareOfTopSpeedAndThenCoolsDown) {
    const Ref<GameEntity> rammer = Ship("ram", {0, 0, 0});
    const Ref<GameEntity> player = Ship("sloop");
    RammingDamageSystem& rams = Started<RammingDamageSystem>();

    // Just under the threshold: 1.99 does nothing, while exactly 2 below already hits, so the
    // bound is inclusive.
    Charge(rammer, player, 1.99f);
    rams.Execute();
    EXPECT_EQ(player->zoneObjectStats().Hp, 100);

    Charge(rammer, player, 2);
    rams.Execute();
    EXPECT_EQ(player->zoneObjectStats().Hp, 80);
    EXPECT_EQ(ship->CurrentHp, 80);
    ASSERT_EQ(changes.values.size(), 1u);
    EXPECT_TRUE(changes.values.at(0).isPlayer);
    EXPECT_EQ(changes.values.at(0).hpChangeAmount, 20);

    // Nothing has moved and the speed is still high enough, so only the cooldown keeps the hit
    // points at 80.
    rams.Execute();
    EXPECT_EQ(player->zoneObjectStats().Hp, 80);
    EXPECT_EQ(rammer->aIRamming().currentState, AIShipState::ROAMING);
}

TEST_F(RammingDamageSystemTest, ThePlayersRamOnAnEnemyIsReportedLikeAShot) {
    const Ref<GameEntity> player = Ship("sloop", {0, 0, 0});
    factory.AttachEquipments(player, {{"bow", 0}}, 1, 1, true);
    const Ref<GameEntity> buoy = Ship("buoy");
    Charge(player, buoy, 4);
    Started<RammingDamageSystem>().Execute();
    EXPECT_EQ(buoy->zoneObjectStats().Hp, 0);
    ASSERT_EQ(changes.values.size(), 1u);
    EXPECT_FALSE(changes.values.at(0).isPlayer);
    EXPECT_EQ(changes.values.at(0).hpChangeAmount, 10);
    EXPECT_EQ(changes.values.at(0).newHpTotal, 0);
}

TEST_F(RammingDamageSystemTest, ThePlayersRamStealsLifeAsAShotDoesAndReportsTheWholeGain) {
    ship->LifeStealPercentageBoost = 0.25f;
    ship->LifeStealFlatBoost = 1.5f;
    ship->CurrentHp = 50;
    const Ref<GameEntity> player = Ship("sloop", {0, 0, 0});
    player->zoneObjectStats().Hp = 50;
    factory.AttachEquipments(player, {{"bow", 0}}, 1, 1, true);
    // The raider's plate stops half a point of an impact: 19.5 rounds to the even 20.
    const Ref<GameEntity> raider = Ship("raider");
    Charge(player, raider, 4);
    Started<RammingDamageSystem>().Execute();
    // The impact is rounded before it is used: 20 x 0.25 + 1.5 = 6.5 is stolen, giving 56.5. From
    // 19.5 the gain would be 6.375.
    EXPECT_EQ(raider->zoneObjectStats().Hp, 80);
    EXPECT_EQ(player->zoneObjectStats().Hp, 56.5f);
    EXPECT_EQ(ship->CurrentHp, 56.5f);
    ASSERT_EQ(changes.values.size(), 2u);
    EXPECT_TRUE(changes.values.at(0).isPlayer);
    // The event carries a whole number: 6.5 rounds to the even 6, though the ship itself gains the
    // full 6.5. The player's gain is announced before the raider's loss.
    EXPECT_EQ(changes.values.at(0).hpChangeAmount, 6);
    EXPECT_EQ(changes.values.at(1).hpChangeAmount, 20);

    // No more than the boosted maximum.
    ship->LifeStealFlatBoost = 90;
    const Ref<GameEntity> other = Ship("raider", {0, 0, 30});
    player->SetPosition({0, 0, 30});
    // A value of 1 means the ram is ready again; the first hit had put it on cooldown.
    player->shipEquipment().Armors.at(0)->CurrentReloadTime = 1;
    Charge(player, other, 4);
    Started<RammingDamageSystem>().Execute();
    EXPECT_EQ(ship->CurrentHp, 100);
}

TEST_F(RammingDamageSystemTest, FriendsAndUnreachableFoesAreNotRammed) {
    const Ref<GameEntity> rammer = Ship("ram", {0, 0, 0});
    const Ref<GameEntity> mate = Ship("raider");
    RammingDamageSystem& rams = Started<RammingDamageSystem>();
    Charge(rammer, mate, 4);
    rams.Execute();
    EXPECT_EQ(mate->zoneObjectStats().Hp, 100);

    const Ref<GameEntity> ghost = Ship("sloop");
    ghost->SetIsActiveCollider(false);
    Charge(rammer, ghost, 4);
    rams.Execute();
    EXPECT_EQ(ghost->zoneObjectStats().Hp, 100);
    // A charge that hits nobody must not use up the ram, so it is still ready.
    EXPECT_GE(rammer->shipEquipment().Armors.at(0)->CurrentReloadTime, 1);
}

}  // namespace
}  // namespace brinehold
