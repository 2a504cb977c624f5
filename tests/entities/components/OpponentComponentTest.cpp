/*
 * Checks how a rival ship's stats are put together from hull, parts, figurehead and crew. Small
 * JSON tables supply the crew, fusion and skill rows, the runtime profile names the sailors, and
 * UpdateStats joins the two before the totals are read from the component. Things a rival carries
 * but the tables lack must lead to a report and no bonus. The numbers are chosen so that a missed
 * cap or a doubled bonus changes a result.
 */
#include "entities/components/OpponentComponent.h"

#include "app/base/constants/DataKeys.h"
#include "data/records/crew/CrewFusionData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/crew/CrewSkillData.h"
#include "data/records/equipment/FigureheadData.h"
#include "data/records/island/OffGridObjectData.h"
#include "data/records/save/RuntimeProfileData.h"
#include "data/records/sea/ZoneObjectStatsData.h"
#include "support/TablesTest.h"

namespace brinehold {
namespace {

using OpponentComponentTest = TablesTest;

TEST_F(OpponentComponentTest, CrewPartsAndFigureheadAddUpUnderTheirCaps) {
    GiveTable<CrewMembersDataRoot>(Constants::DB_KEY_CREW_MEMBERS_DATA_ROOT,
                                   R"([{"objectId":"gunner","starLevel":2}])");
    // Fusion bonuses are multiplied by the sailor's fusionLevel, so at level 2 one gunner brings
    // 10 hp, 0.2 type damage and 2 resist.
    GiveTable<CrewFusionDataRoot>(Constants::DB_KEY_CREW_FUSION_ROOT_DATA,
                                  R"([{"starLevel":2,"bonusHpFlat":5,"bonusTypeDamage":0.1,"bonusGlobalResist":1}])");
    GiveTable<CrewSkillDataRoot>(Constants::DB_KEY_CREW_SKILL_DATA_ROOT,
                                 R"([{"id":"blast","type":"BlastDamage","value":0.1,"isPercentage":true},
                                     {"id":"tough","type":"Resist","value":3}])");
    // Crew damage comes to 2 * (0.1 + 0.2) = 0.6 and is cut to 0.5; the figurehead's 20 percent is
    // added after the cap, which gives 0.7.
    config->crewSkillSettings = {{.type = CrewSkillType::BlastDamage, .percentageCap = 0.5f}};
    const auto gunner = MakeRef<RuntimePlayerCrewMemberData>();
    gunner->id = "gunner";
    gunner->skills = {"blast", "tough"};
    gunner->fusionLevel = 2;
    OpponentComponent opponent{.runtimeProfileData = MakeRef<RuntimeProfileData>()};
    opponent.runtimeProfileData->crewMembers = {gunner, gunner};
    opponent.runtimeProfileData->equipments = {MakeRef<RuntimeShipEquipmentData>("cannon", 1, 4, "")};
    const auto hull =
        MakeRef<ZoneObjectStatsData>(ZoneObjectStatsData{.maxSpeed = 8, .maxSpeedCap = 9, .hp = 100, .hpCap = 140});
    const auto part = MakeRef<OffGridObjectData>();
    part->addedBaseHP = 30;
    part->addedBaseSpeed = 2;
    const auto figurehead =
        MakeRef<FigureheadData>(FigureheadData{.specialty = EquipmentSpecialtyType::Blast, .bonusDamage = 20});

    // The same gunner fills two places and counts twice: 100 + 2 * 10.
    opponent.UpdateStats(hull, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(opponent.MaxHp, 120);
    // A second call must start afresh, or armour would be 20 instead of 2 * 3 + 2 * 2 = 10. Hull
    // and parts give 100 + 30 + 30 = 160 hp, cut to 140 and halved by the last argument to 70. The
    // crew's 20 comes after both steps, hence 90. Speed is 8 + 2 + 2 = 12, cut to 9.
    opponent.UpdateStats(hull, part, part, figurehead, 0.5f);

    EXPECT_FLOAT_EQ(opponent.WeaponsTypePercentageBoost.at(EquipmentSpecialtyType::Blast), 0.7f);
    EXPECT_EQ(opponent.ArmorFlatBoost, 10);
    EXPECT_EQ(opponent.currentHp, 70);
    EXPECT_EQ(opponent.GetShipMaxBoostedHp(), 90);
    EXPECT_EQ(opponent.GetShipMaxBoostedSpeed(), 9);
    EXPECT_THAT(opponent.GetShipEquipmentList(), testing::ElementsAre(testing::Pair("cannon", 4)));
}

TEST_F(OpponentComponentTest, AnEmptyPlaceInARivalsEquipmentIsReportedAndLeftOut) {
    OpponentComponent opponent{.runtimeProfileData = MakeRef<RuntimeProfileData>()};
    opponent.runtimeProfileData->id = "rival";
    // The gap comes first, so the cannon is listed only if the walk goes on past it.
    opponent.ActiveEquipments = {nullptr, MakeRef<RuntimeShipEquipmentData>("cannon", 1, 4, "")};
    EXPECT_THAT(opponent.GetShipEquipmentList(), testing::ElementsAre(testing::Pair("cannon", 4)));
    EXPECT_EQ(reports.Take("[PvP] Opponent Equipment Null.: Null equipment for opponent rival"), 1);
}

TEST_F(OpponentComponentTest, SailorsAndSkillsThatThisGameDoesNotKnowAreReportedAndAddNothing) {
    GiveTable<CrewMembersDataRoot>(Constants::DB_KEY_CREW_MEMBERS_DATA_ROOT,
                                   R"([{"objectId":"gunner","starLevel":2}])");
    GiveTable<CrewFusionDataRoot>(Constants::DB_KEY_CREW_FUSION_ROOT_DATA, R"([{"starLevel":2,"bonusHpFlat":5}])");
    GiveTable<CrewSkillDataRoot>(Constants::DB_KEY_CREW_SKILL_DATA_ROOT,
                                 R"([{"id":"tough","type":"Resist","value":3}])");
    const auto sailor = [](const std::string& id, std::vector<std::string> skills) {
        const auto member = MakeRef<RuntimePlayerCrewMemberData>();
        member->id = id;
        member->skills = std::move(skills);
        member->fusionLevel = 1;
        return member;
    };
    OpponentComponent opponent{.runtimeProfileData = MakeRef<RuntimeProfileData>()};
    // An unknown sailor loses even a known skill, while a known sailor loses just the unknown one.
    // Armour is therefore 3 and not 6, and hp is 100 + 5 * 1.
    opponent.runtimeProfileData->crewMembers = {sailor("stranger", {"tough"}), sailor("gunner", {"secret", "tough"})};
    const auto hull = MakeRef<ZoneObjectStatsData>(ZoneObjectStatsData{.hp = 100, .hpCap = 200});

    opponent.UpdateStats(hull, nullptr, nullptr, nullptr, 1);

    EXPECT_EQ(opponent.ArmorFlatBoost, 3);
    EXPECT_EQ(opponent.MaxHp, 105);
    EXPECT_EQ(reports.Take("[PvP] Opponent Crew Unknown.: Unknown crew member stranger in a rival's crew"), 1);
    EXPECT_EQ(reports.Take("[PvP] Opponent Crew Unknown.: Unknown crew skill secret in a rival's crew"), 1);
}

}  // namespace
}  // namespace brinehold
