/*
 * Pins the arithmetic of the combat figures: boosted damage and resistance, life steal, and the
 * whole numbers shown to the player. Most of it calls CombatFigures directly; one test calls the
 * ship strength service, which groups the same terms differently and so ends on a different last
 * digit. The tables of cases hold exact float results, so a change in the order of the operations
 * can fail a test even when the formula is equal on paper.
 */
#include "data/ship/CombatFigures.h"

#include <optional>

#include <gtest/gtest.h>

#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/save/IBattleableShip.h"
#include "data/ship/RuntimeShipStrengthDataService.h"

namespace brinehold {
namespace {

using enum EquipmentSpecialtyType;

/// A ship whose boosts of one kind are all set alike, for weapons and armour: the specialty's flat boost and share
/// (absent when empty), then the ship's own.
IBattleableShip Boosted(std::optional<float> flat, std::optional<float> share, float shipFlat, float shipShare) {
    IBattleableShip ship;
    // An empty optional leaves the map without an entry for Pierce, which is a different input
    // from an entry of zero; the cases cover both.
    if (flat) {
        ship.WeaponsTypeFlatBoost = {{Pierce, *flat}};
        ship.ArmorsTypeFlatBoost = {{Pierce, *flat}};
    }
    if (share) {
        ship.WeaponsTypePercentageBoost = {{Pierce, *share}};
        ship.ArmorsTypePercentageBoost = {{Pierce, *share}};
    }
    ship.WeaponFlatBoost = shipFlat;
    ship.WeaponPercentageBoost = shipShare;
    ship.ArmorFlatBoost = shipFlat;
    ship.ArmorPercentageBoost = shipShare;
    return ship;
}

// The figures are exact: they are what the battle, the ship's statistics and the strength computed, each apart,
// before they shared these functions. The last case is one where the strength's own grouping, d + (flat + d x share),
// gives 159.52689 instead: the strength keeps it.
TEST(CombatFiguresTest, ABoostedShotAndArmourAddTheSpecialtyFirstThenTheShipsShareAndFlat) {
    struct Case {
        float value;
        std::optional<float> flat;
        std::optional<float> share;
        float shipFlat;
        float shipShare;
        float boosted;
    };
    for (const Case& each : {
             // The order shows in the second case: (10 + 2) x 1.5 = 18, then 18 x 1.1 + 1 = 20.8.
             // The specialty's share also applies to its flat boost, but the ship's share does not
             // apply to the ship's flat boost.
             Case{10, {}, {}, 0, 0, 10},
             Case{10, 2, 0.5f, 1, 0.1f, 20.8f},
             Case{17, 0.3f, 0.15f, 3.3f, 0.07f, 24.587648f},
             Case{23, {}, 0.35f, 0.1f, 0.35f, 42.017498f},
             Case{1234, 12.7f, {}, 0.7f, 0.13f, 1409.471f},
             Case{7, -1.5f, 0.07f, 0.2f, 0.33f, 8.02705f},
             Case{0, 0, 0, 0, 0, 0},
             Case{3, 0.1f, 0.1f, 0.1f, 0.1f, 3.8509998f},
             Case{99, 0.7f, 0.29f, 1.9f, 0.61f, 208.96692f},
             Case{95, {}, {}, 0x1.1894f8p+3f, 0x1.2c8296p-1f, 159.5269f},
         }) {
        const IBattleableShip ship = Boosted(each.flat, each.share, each.shipFlat, each.shipShare);
        // EXPECT_EQ allows no tolerance for floats. Damage and resistance must give the same bits
        // for the same boosts.
        EXPECT_EQ(CombatFigures::BoostedDamage(each.value, Pierce, ship), each.boosted) << each.value;
        EXPECT_EQ(CombatFigures::BoostedResistance(each.value, Pierce, ship), each.boosted) << each.value;
    }
}

TEST(CombatFiguresTest, TheStrengthGroupsTheShipsOwnBoostsItsOwnWay) {
    // The hexadecimal literals fix every bit of the two inputs; the difference from the last case
    // above is so small that a rounded decimal input might hide it.
    const IBattleableShip ship = Boosted({}, {}, 0x1.1894f8p+3f, 0x1.2c8296p-1f);
    WeaponData gun;
    gun.baseDamage = 95;
    ArmorData plate;
    plate.baseResistance = 95;
    const EquipmentData pierce{.specialty = Pierce};
    // Left at its defaults, so the base value of 95 goes into the formula without an upgrade.
    const RuntimeShipEquipmentData item;
    EXPECT_EQ(RuntimeShipStrengthDataService::CalculateDamage(ship, gun, pierce, item), 159.52689f);
    EXPECT_EQ(RuntimeShipStrengthDataService::CalculateResistance(ship, plate, pierce, item), 159.52689f);
}

TEST(CombatFiguresTest, LifeStealHealsItsShareAndFlatAmountUpToTheMaximum) {
    struct Case {
        float hp;
        float share;
        float flat;
        float damage;
        float healed;
    };
    // Healing is hp + damage x share + flat, held to the maximum: 50 + 12 x 0.1 + 5 = 56.2, while
    // 97.5 + 9 x 0.25 + 1 = 100.75 stops at 100.
    for (const Case& each : {Case{50, 0, 5, 4, 55}, Case{50, 0.1f, 5, 12, 56.2f}, Case{97.5f, 0.25f, 1, 9, 100},
                             Case{10, 0.33f, 0.7f, 17, 16.310001f}, Case{0, 0.15f, 0, 0, 0}}) {
        IBattleableShip ship;
        ship.LifeStealPercentageBoost = each.share;
        ship.LifeStealFlatBoost = each.flat;
        // Either boost alone is enough: the first case has only a flat amount and the last only a
        // share.
        EXPECT_TRUE(CombatFigures::StealsLife(ship));
        EXPECT_EQ(CombatFigures::HpAfterLifeSteal(ship, each.hp, 100, each.damage), each.healed) << each.hp;
    }
    EXPECT_FALSE(CombatFigures::StealsLife(IBattleableShip{}));
}

TEST(CombatFiguresTest, AShownFigureIsTheStatAtTheLevelRoundedHalvesToEven) {
    WeaponData gun;
    gun.baseDamage = 10;
    gun.addedDamageValue = 2.5f;
    ArmorData ram;
    ram.baseResistance = 1;
    ram.addedResistanceValue = 1.5f;
    ram.ramBaseDamage = 0.5f;
    ram.addedRamDamageValue = 1;
    struct Case {
        int level;
        int damage;
        int resistance;
        int ram;
    };
    // Halves go to the even neighbour: damage is 10 + 2.5 = 12.5 at level 1, shown as 12, and 17.5
    // at level 3, shown as 18. The ram figure is 1.5 and then 2.5, so levels 1 and 2 both show 2.
    for (const Case& each : {Case{0, 10, 1, 0}, Case{1, 12, 2, 2}, Case{2, 15, 4, 2}, Case{3, 18, 6, 4}}) {
        EXPECT_EQ(CombatFigures::ShownDamage(gun, each.level), each.damage) << each.level;
        EXPECT_EQ(CombatFigures::ShownResistance(ram, each.level), each.resistance) << each.level;
        EXPECT_EQ(CombatFigures::ShownRam(ram, each.level), each.ram) << each.level;
    }
}

}  // namespace
}  // namespace brinehold
