/*
 * Checks how the crew service sorts and cleans the saved crew list, and how the tier system turns
 * crew points into a tier. The fixture stores one shared crew record and a two-row member table,
 * so a test edits the record directly and then reads what the code under test made of it. The tier
 * tests put their own tier table in place before they call Initialize.
 */
#include "data/records/crew/CrewMemberData.h"
#include "data/records/crew/CrewXpTierData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/runtime/CrewXPTierSystem.h"
#include "data/runtime/RuntimeCrewDataService.h"
#include "platform/inject/Container.h"
#include "support/TablesTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

class CrewTest : public TablesTest {
protected:
    CrewTest() {
        Slot<Container>().BindSingle<RuntimeCrewDataService>();
        Store("crew_data", crew);
        GiveTable<CrewMembersDataRoot>("crew_members_data_root", R"([
            {"objectId": "swab", "starLevel": 1, "tierPoints": 150},
            {"objectId": "mate", "starLevel": 3, "tierPoints": 450}])");
    }

    static Ref<RuntimePlayerCrewMemberData> Pirate(const std::string& id, std::uint64_t uniqueId) {
        const auto pirate = MakeRef<RuntimePlayerCrewMemberData>();
        pirate->id = id;
        pirate->uniqueId = uniqueId;
        return pirate;
    }

    const Ref<RuntimeCrewData> crew = MakeRef<RuntimeCrewData>();
};

TEST_F(CrewTest, SortsByStarsAndDropsAPirateWhoIsListedTwice) {
    crew->availableCrewMembers = {Pirate("mate", 1), Pirate("swab", 7), Pirate("mate", 1), Pirate("swab", 2),
                                  Pirate("swab", 9)};
    const auto sorted = Injected<RuntimeCrewDataService>()->GetSortedCrewMembers(
        [](const auto& pirate) { return pirate->uniqueId != 9; });
    // One-star swabs come before the three-star mate, and 7 stays ahead of 2 because equal stars
    // keep their order in the list.
    EXPECT_THAT(sorted.Keys(), ElementsAre(7, 2, 1));
    // The repeated entry with id 1 leaves the saved record itself, while 9 is only filtered out of
    // the result: 5 - 1 = 4.
    EXPECT_EQ(crew->availableCrewMembers.size(), 4u);
    EXPECT_EQ(reports.Take("Crew member with unique id 1 was deleted"), 1);
}

TEST_F(CrewTest, TheTierJumpsUpWithThePointsAndNeverFalls) {
    GiveTable<CrewXpTierDataRoot>("crew_xp_tier_data_root", R"([{"tier": 0, "tierUpThreshold": 100},
        {"tier": 1, "tierUpThreshold": 300}, {"tier": 2, "tierUpThreshold": 600}, {"tier": 3, "tierUpThreshold": -1}])");
    CrewXPTierSystem tiers;
    tiers.Initialize();
    EXPECT_FALSE(tiers.RefreshCrewTier());

    crew->activeCrewMembers = {Pirate("mate", 1)};
    EXPECT_TRUE(tiers.RefreshCrewTier());
    // 450 points pass the thresholds 100 and 300 but not 600, so a single refresh goes from tier 0
    // to tier 2.
    EXPECT_EQ(crew->crewXpTier, 2);

    crew->activeCrewMembers = {Pirate("swab", 2)};
    EXPECT_FALSE(tiers.RefreshCrewTier());
    EXPECT_EQ(tiers.GetCurrentTier(), 2);
    // 150 points alone would reach only tier 1, yet tier 2 is kept. Progress is measured from zero
    // against its threshold: 150 / 600 = 0.25.
    EXPECT_EQ(tiers.GetTierProgress(), 0.25f);

    tiers.ForceTierUp();
    // The second call has no tier above 3 to go to and leaves it as it is.
    tiers.ForceTierUp();
    EXPECT_EQ(tiers.GetCurrentTier(), 3);
    EXPECT_EQ(tiers.GetTierProgress(), 1);
}

TEST_F(CrewTest, WithoutTiersTheCrewStaysWhereItIs) {
    GiveTable<CrewXpTierDataRoot>("crew_xp_tier_data_root", "[]");
    CrewXPTierSystem tiers;
    tiers.Initialize();
    EXPECT_FALSE(tiers.RefreshCrewTier());
    EXPECT_EQ(tiers.GetCurrentTier(), 0);
}

}  // namespace
}  // namespace brinehold
