/*
 * Checks the figures and texts that the ship and crew screens show by calling static helpers on
 * small hand-built records and comparing exact results. The damage and hit point tests choose
 * numbers that come out differently if a boost or a rounding step changes its place in the order.
 * One test covers HandlerSet, where registering, invoking and removing follow each other on the
 * same object.
 */
#include "management_ui/stats/ShipStatistics.h"

#include <gtest/gtest.h>

#include "data/records/combat/ArmorData.h"
#include "data/records/combat/WeaponData.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/save/IBattleableShip.h"
#include "management_ui/crew/CrewCardViewPresenter.h"
#include "management_ui/crew/CrewSkillTexts.h"
#include "management_ui/shell/HandlerSet.h"

namespace brinehold {
namespace {

WeaponData Weapon(int base, float added) {
    WeaponData weapon;
    weapon.baseDamage = base;
    weapon.addedDamageValue = added;
    return weapon;
}

TEST(ShipStatisticsTest, AWeaponsLevelIsRoundedToEvenBeforeItsBoosts) {
    const IBattleableShip plain;
    struct Case {
        int base;
        float added;
        int level;
        float damage;
    };
    // The halves separate rounding to even from other rules: 10 + 0.5 x 3 = 11.5 gives 12, while
    // 10 + 0.5 x 1 = 10.5 gives 10, where rounding half up would give 11. The last case, 15.4, is
    // an ordinary round down.
    for (const Case& each :
         {Case{10, 0.5f, 3, 12}, Case{10, 0.5f, 1, 10}, Case{10, 0.5f, 7, 14}, Case{14, 1.4f, 1, 15}}) {
        EXPECT_FLOAT_EQ(ShipStatistics::GetWeaponDamage(plain, EquipmentSpecialtyType::Pierce,
                                                        Weapon(each.base, each.added), each.level),
                        each.damage)
            << each.base << " + " << each.added << " x " << each.level;
    }
}

TEST(ShipStatisticsTest, SpecialtyBoostsComeBeforeTheShipsOwnAndAMissingOneAddsNothing) {
    IBattleableShip ship;
    ship.WeaponsTypeFlatBoost = {{EquipmentSpecialtyType::Blast, 2}};
    ship.WeaponsTypePercentageBoost = {{EquipmentSpecialtyType::Blast, 0.5f}};
    ship.WeaponFlatBoost = 1;
    ship.WeaponPercentageBoost = 0.1f;
    // Within the specialty the flat part comes first, for the ship as a whole the percentage does:
    // (10 + 2) x 1.5 = 18, then 18 x 1.1 + 1 = 20.8. Impact has no entry in either list, so only
    // the ship's own boosts apply: 10 x 1.1 + 1 = 12.
    EXPECT_FLOAT_EQ(ShipStatistics::GetWeaponDamage(ship, EquipmentSpecialtyType::Blast, Weapon(10, 0), 0), 20.8f);
    EXPECT_FLOAT_EQ(ShipStatistics::GetWeaponDamage(ship, EquipmentSpecialtyType::Impact, Weapon(10, 0), 0), 12);

    ArmorData armour;
    armour.baseResistance = 2;
    armour.addedResistanceValue = 0.5f;
    ship.ArmorsTypeFlatBoost = {{EquipmentSpecialtyType::Pierce, 1}};
    ship.ArmorPercentageBoost = 0.5f;
    ship.ArmorFlatBoost = 3;
    // 2.5 rounds to 2, the specialty makes 3, then half again and 3 more.
    EXPECT_FLOAT_EQ(ShipStatistics::GetArmorDamage(ship, EquipmentSpecialtyType::Pierce, armour, 1), 7.5f);
}

TEST(ShipStatisticsTest, PercentagesAreWholeAndRoundedUpWithoutTheErrorOfSinglePrecision) {
    // As a float 0.15 is stored slightly above its value, so a bare ceiling after widening would
    // show 16%. A real fraction still rounds up: 0.101 is 10.1 percent and reads 11%.
    for (const auto& [fraction, text] : std::initializer_list<std::pair<float, const char*>>{
             {0.15f, "15%"}, {0.3f, "30%"}, {0.101f, "11%"}, {0, "0%"}, {0.07f, "7%"}, {1.0f, "100%"}}) {
        EXPECT_EQ(ShipStatistics::PercentageText(fraction), text) << fraction;
    }
}

TEST(ShipStatisticsTest, HitPointsDropTheirFractionAndStopAtTheCap) {
    IBattleableShip ship;
    ship.MaxHp = 1000;
    ship.HpFlatBoost = 122.9f;
    ship.HpPercentageBoost = 0.1f;
    ship.MaxHpCap = 5000;
    // The flat boost is added before the percentage, and the fraction is dropped only at the end:
    // (1000 + 122.9) x 1.1 = 1235.19. Cutting 122.9 to 122 first would give 1234.
    EXPECT_EQ(ShipStatistics::BoostedHpText(ship), "1235");
    ship.MaxHpCap = 1200;
    EXPECT_EQ(ShipStatistics::BoostedHpText(ship), "1200");
}

TEST(ShipStatisticsTest, AHandlerIsCalledOnceHowOftenItIsAdded) {
    HandlerSet<int> handlers;
    int calls = 0;
    const int owner = 0;
    handlers.Add(&owner, "count", [&](int amount) { calls += amount; });
    // The same owner and name are already registered, so this handler is ignored and the first one
    // stays; replacing it would make the total 100, and keeping both 101.
    handlers.Add(&owner, "count", [&](int amount) { calls += 100 * amount; });
    handlers.Invoke(1);
    EXPECT_EQ(calls, 1);
    handlers.Remove(&owner, "count");
    handlers.Remove(&owner, "count");
    handlers.Invoke(1);
    EXPECT_EQ(calls, 1);
}

TEST(ShipStatisticsTest, ACardNamesThePirateByTheFirstDisplayNameInTheStoredOne) {
    const std::vector<std::string> lads{"Bart", "Pete"};
    const std::vector<std::string> lasses{"Anne", ""};
    EXPECT_EQ(CrewCardViewPresenter::DisplayName(lads, lasses, "Salty Pete"), "Pete");
    EXPECT_EQ(CrewCardViewPresenter::DisplayName(lads, lasses, "Anne the Bold"), "Anne");
    EXPECT_EQ(CrewCardViewPresenter::DisplayName(lads, lasses, "Nobody"), "");
    EXPECT_EQ(CrewCardViewPresenter::DisplayName(lads, {""}, "Nobody"), "") << "an empty entry names nobody";
}

TEST(ShipStatisticsTest, SkillsReadAsSharesOrAmountsWithOneDecimal) {
    CrewSkillData share{.value = 0.15f, .isPercentage = true};
    CrewSkillData amount{.value = 120, .isPercentage = false};
    EXPECT_EQ(CrewSkillTexts::ValueText(share, share.value), "+15%");
    EXPECT_EQ(CrewSkillTexts::ValueText(amount, amount.value), "+120");
    // The text follows the value passed in, not the 120 held by the record.
    EXPECT_EQ(CrewSkillTexts::ValueText(amount, 12.345f), "+12.3");
}

}  // namespace
}  // namespace brinehold
