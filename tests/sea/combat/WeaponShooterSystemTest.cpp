/*
 * Checks how a ship's weapon chooses a target, where it aims, how a volley is spread and when the
 * shot leaves. The choosing, aiming and layout functions are called directly on hand-placed ships,
 * while the last two tests repeat Execute until a bullet entity appears. The weapon object holds
 * the state that links these steps: its damage decides whom it looks for, and its target stays set
 * from the lock until the shot.
 */
#include "sea/combat/WeaponShooterSystem.h"

#include "app/base/time/GameTimeSystem.h"
#include "support/sea/SeaCombatTest.h"

namespace brinehold {
namespace {

class WeaponShooterSystemTest : public SeaCombatTest {
protected:
    // Returns a reference, so a changed BaseDamage reaches the very weapon the system reads. The
    // ship must carry at least one weapon, or at() throws.
    Weapon& GunOf(const Ref<GameEntity>& shooter) { return *shooter->shipEquipment().Weapons.at(0); }
};

TEST_F(WeaponShooterSystemTest, TheWeakestFoeInRangeIsPickedAndBothBoundsAreExclusive) {
    const Ref<GameEntity> raider = Ship("raider");
    const auto foe = [&](Vector3 where, float hp) {
        const Ref<GameEntity> target = Ship("sloop", where);
        target->zoneObjectStats().Hp = hp;
        return target;
    };
    // These two are the weakest foes and stand on the outer and inner bounds of the range, so
    // either would win if its bound were inclusive.
    foe({-8, 0, 0}, 1);
    foe({-1, 0, 0}, 1);
    // The next foe has the same 50 hit points and must not displace this one.
    const Ref<GameEntity> first = foe({-3, 0, 0}, 50);
    foe({0, 0, 5}, 50);
    foe({-6, 0, 0}, 80);
    // Weaker than any target in range but on the shooter's own side, so it must be passed over.
    Ship("raider", {-2, 0, 0})->zoneObjectStats().Hp = 1;

    const WeaponShooterSystem& shooter = Started<WeaponShooterSystem>();
    EXPECT_EQ(shooter.FindTargetInRange(raider, GunOf(raider)), first);

    // Zero damage neither hurts nor heals, so there is nobody to look for.
    GunOf(raider).BaseDamage = 0;
    EXPECT_FALSE(shooter.FindTargetInRange(raider, GunOf(raider)));
}

TEST_F(WeaponShooterSystemTest, AHealingWeaponPicksTheWeakestFriend) {
    const Ref<GameEntity> healer = Ship("raider");
    // A negative damage heals, which turns the search from foes to friends. The sloop with 10 hit
    // points is weaker than the hurt raider but is a foe.
    GunOf(healer).BaseDamage = -5;
    Ship("sloop", {-3, 0, 0})->zoneObjectStats().Hp = 10;
    Ship("raider", {-4, 0, 0});
    const Ref<GameEntity> hurt = Ship("raider", {-5, 0, 0});
    hurt->zoneObjectStats().Hp = 60;

    EXPECT_EQ(Started<WeaponShooterSystem>().FindTargetInRange(healer, GunOf(healer)), hurt);
}

TEST_F(WeaponShooterSystemTest, WithoutSpreadTheAimLeadsAMovingTarget) {
    const Ref<GameEntity> raider = Ship("raider");
    const Ref<GameEntity> target = Ship("sloop", {-5, 0, 0});
    target->zoneObjectStats().CurrentVelocityVector = {0, 0, 2};

    // The target moves 2 a second along z and the aim lies 1 ahead of it, a lead of half a second.
    EXPECT_EQ(WeaponShooterSystem::LockedAimPoint(*raider, *target, GunOf(raider)), Vector3(-5, 0, 1));
}

TEST_F(WeaponShooterSystemTest, AVolleyIsLaidOutByItsPattern) {
    const Ref<GameEntity> raider = Ship("raider");
    const Vector3 aim{-4, 0, 0};
    // The volley has 3 x 3 = 9 points, and each group of three lies 2 further from the shooter:
    // index 3 is one step out at -2, index 8 two steps at -4.
    const ShootingPatternData rows{.shootPattern = WeaponShootPatternType::Line,
                                   .amountShoots = 3,
                                   .amountColumns = 3,
                                   .distanceBetweenColumns = 1,
                                   .distanceBetweenShoots = 2};
    const auto line = WeaponShooterSystem::LayOutVolley(*raider, aim, rows);
    ASSERT_EQ(line.size(), 9u);
    EXPECT_EQ(line.at(0), aim);
    EXPECT_EQ(line.at(1), aim);
    EXPECT_EQ(line.at(2), aim);
    EXPECT_TRUE(Vector3::Approximately(line.at(3), aim + Vector3{-2, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(line.at(8), aim + Vector3{-4, 0, 0}));

    // A single shot that includes the centre is the centre itself, so the radius of 3 has no
    // effect.
    const ShootingPatternData centre{.shootPattern = WeaponShootPatternType::Circle,
                                     .amountShoots = 1,
                                     .shootingCircleRadius = 3,
                                     .includeCenter = true};
    EXPECT_THAT(WeaponShooterSystem::LayOutVolley(*raider, aim, centre), testing::ElementsAre(aim));

    const ShootingPatternData ring{.shootPattern = WeaponShootPatternType::Circle,
                                   .amountShoots = 4,
                                   .shootingCircleRadius = 3,
                                   .angleBetweenShoots = 90};
    // Without the centre each point lies on the ring. The tolerance absorbs the rounding of the
    // rotation.
    for (const Vector3 point : WeaponShooterSystem::LayOutVolley(*raider, aim, ring)) {
        EXPECT_NEAR(Vector3::Distance(point, aim), 3, 1e-4);
    }
}

TEST_F(WeaponShooterSystemTest, AWeaponWaitsOutItsAnticipationFiresOnceAndCoolsDown) {
    const Ref<GameEntity> raider = Ship("raider");
    const Ref<GameEntity> target = Ship("sloop", {-5, 0, 0});
    WeaponShooterSystem& shooter = Started<WeaponShooterSystem>();
    const auto shots = [] {
        return Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::WeaponBullet)).size();
    };

    // While game time stands still the weapon must not even lock a target.
    GameTimeSystem::Stop();
    shooter.Execute();
    GameTimeSystem::Resume();
    EXPECT_FALSE(GunOf(raider).Target);

    shooter.Execute();
    EXPECT_EQ(GunOf(raider).Target, target);
    EXPECT_EQ(raider->aIFighter().currentState, AIShipState::ROAMING);
    // The Execute above, which locked the target, is the first frame. The limit of 100 makes a
    // weapon that stays silent fail the assertion below instead of hanging the test.
    int frames = 1;
    while (shots() == 0 && frames < 100) {
        shooter.Execute();
        ++frames;
    }
    ASSERT_EQ(shots(), 1u);
    // The wait is counted from the frame of the lock, hence frames - 1. It may miss half a second
    // by one frame, plus a little for rounding.
    EXPECT_NEAR(static_cast<float>(frames - 1) * GameTimeSystem::deltaTime(), 0.5f,
                GameTimeSystem::deltaTime() * 1.01f);
    // The lock alone left the ship roaming; it is the shot that turns it to fighting.
    EXPECT_EQ(raider->aIFighter().currentState, AIShipState::FIGHT);
    EXPECT_EQ(raider->aIFighter().lastHitter, target);
    EXPECT_TRUE(raider->shipEquipment().ActiveWeapon.empty());
    EXPECT_FALSE(GunOf(raider).Target);
    EXPECT_EQ(GunOf(raider).CurrentAoeIndicatorTime, 1.5f);
    EXPECT_EQ(Newest(GameMatcher::AllOf(GameMatcher::WeaponBullet))->weaponBullet().baseDamage, 10);
}

TEST_F(WeaponShooterSystemTest, ThePlayersShotsCarryTheShipsBoostsOfTheirSpecialtyFirst) {
    // The gun is of the Blast kind, so the large Pierce boost is there to show up in the result if
    // the kinds were mixed.
    ship->WeaponsTypeFlatBoost = {{EquipmentSpecialtyType::Blast, 2}, {EquipmentSpecialtyType::Pierce, 50}};
    ship->WeaponsTypePercentageBoost = {{EquipmentSpecialtyType::Blast, 0.5f}};
    // The general boosts build on the result of the specialty: the 10 percent is taken from 18,
    // not from 18 + 1.
    ship->WeaponFlatBoost = 1;
    ship->WeaponPercentageBoost = 0.1f;
    const Ref<GameEntity> player = Ship("sloop");
    factory.AttachEquipments(player, {{"gun", 0}}, 1, 1, true);
    Ship("raider", {-5, 0, 0});
    WeaponShooterSystem& shooter = Started<WeaponShooterSystem>();
    // The raider shoots back: only the player's own shot counts here.
    const auto ours = [&]() -> Ref<GameEntity> {
        for (const Ref<GameEntity>& shot :
             Contexts::sharedInstance().game.GetEntities(GameMatcher::AllOf(GameMatcher::WeaponBullet))) {
            if (shot->weaponBullet().shooter == player) {
                return shot;
            }
        }
        return nullptr;
    };
    for (int frame = 0; frame < 100 && !ours(); ++frame) {
        shooter.Execute();
    }
    ASSERT_TRUE(ours());
    // (10 + 2) x 1.5 = 18, and 18 + 1 + 1.8.
    EXPECT_EQ(ours()->weaponBullet().baseDamage, 20.8f);
}

}  // namespace
}  // namespace brinehold
