/*
 * Checks how crew members are recorded, fused, named and hired. Recruit makes a member who is
 * available but not at work, while AddWorker also gives one an entity and a place among the active
 * crew. Fusions are judged by the crew lists, the target's level and the speed on its entity, and
 * refused ones by the reported reason. Hires are judged by the purse, a count of callbacks and the
 * panel that opens when the gold runs out.
 */
#include "island/crew/CrewService.h"

#include <algorithm>
#include <set>

#include "data/queries/DataProviderSystem.h"
#include "data/records/config/NamingConfig.h"
#include "data/records/crew/CrewFusionData.h"
#include "data/records/crew/CrewMemberData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "island/crew/CrewHireService.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

constexpr char Reaper[] = "crew_member_harvester_r_1";
constexpr char Gunner[] = "crew_member_gunner_2";

class CrewServiceTest : public IslandTest {
protected:
    CrewService& Service() { return Get<CrewService>(); }
    CrewService::Member Recruit(const char* crewId) { return Service().CreateRuntimeCrewMember(crewId); }
};

TEST(CrewFusionStarsTest, TheLastExtraRepeats) {
    const auto fusion = MakeRef<CrewFusionData>();
    fusion->baseStarsRequired = 3;
    EXPECT_EQ(CrewService::GetStarsRequired(fusion, 2), 3);

    fusion->extraStarsPerLevel = {1, 2};
    // The extra is added to the base on its own, not summed over the levels: level 2 needs 3 + 2 =
    // 5, not 3 + 1 + 2 = 6. Level 7 is past the end of the list and takes the last extra, which
    // gives 5 again.
    for (const auto& [level, stars] : {std::pair(0, 3), {1, 4}, {2, 5}, {7, 5}}) {
        EXPECT_EQ(CrewService::GetStarsRequired(fusion, level), stars);
    }
}

TEST_F(CrewServiceTest, AFusionBuffsItsTargetAloneAndUsesUpTheOthers) {
    const Ref<GameEntity> colleague = AddWorker(Gunner);
    AddWorker(Gunner);
    // AddWorker puts the newest worker last, so this is the second gunner and the colleague is the
    // first.
    const CrewService::Member target = Crew()->activeCrewMembers.back();

    Service().FuseCrewMembers(target, {Recruit(Reaper), Recruit(Reaper)});

    EXPECT_EQ(Service().GetCurrentAndMaxFusionLevel(target), "2/4");
    // Two gunners and two reapers existed before the fusion; the reapers must be gone from both
    // lists.
    EXPECT_EQ(Crew()->availableCrewMembers.size(), 2u);
    EXPECT_EQ(Crew()->discoveredCrewMembers.size(), 2u);
    const Ref<GameEntity> fused = Get<SceneSystem>().GetCrewMemberWithUniqueId(target->uniqueId);
    EXPECT_FLOAT_EQ(fused->crewMember().data->moveSpeedBuffed, 3.2f);
    EXPECT_FLOAT_EQ(colleague->crewMember().data->moveSpeedBuffed, 3);
}

// The tavern once offered Barnacle Caspar, Caspar Gullbait and Caspar the Damp: each epithet was new, the first name
// was not.
TEST_F(CrewServiceTest, NewHandsWearFirstNamesAndEpithetsThatNoneOfTheCrewWearsYet) {
    const Ref<NamingConfig> names = Get<DataProviderSystem>().GetNamingConfig();
    std::set<std::string> epithets;
    std::set<std::string> firstNames;
    for (int hand = 0; hand < 10; ++hand) {
        const std::string name = (hand % 2 ? Recruit(Reaper) : Recruit(Gunner))->name;
        std::vector<std::string> words = Strings::Split(name, ' ');
        const auto isFirstName = [&](const std::string& word) {
            return Lists::Contains(names->ladsDisplayNames, word) || Lists::Contains(names->lassesDisplayNames, word);
        };
        // The first name may stand anywhere in the full name, so it is looked up in the name
        // lists; what is left once it is cut out counts as the epithet.
        const auto first = std::find_if(words.begin(), words.end(), isFirstName);
        ASSERT_NE(first, words.end()) << name;
        EXPECT_TRUE(firstNames.insert(*first).second) << name << " repeats a first name";
        words.erase(first);
        ASSERT_FALSE(words.empty()) << name;
        EXPECT_TRUE(epithets.insert(Strings::Join(" ", words)).second) << name << " repeats an epithet";
    }
}

TEST_F(CrewServiceTest, EachBrokenRuleRefusesTheFusionWithItsReason) {
    const CrewService::Member target = Recruit(Gunner);
    const CrewService::Member other = Recruit(Gunner);
    // A refusal must also leave the other member unspent, since the next case offers them again.
    // The lists filled below are not cleared between cases, so the later ones still break earlier
    // rules too.
    const auto expectRefusal = [&](const CrewService::Members& crewToFuse, const char* reason) {
        Service().FuseCrewMembers(target, crewToFuse);
        reports.Take(reason);
        EXPECT_TRUE(Crew()->IsCrewMemberAvailable(other));
    };

    expectRefusal({Recruit(Reaper)}, "Insufficient number of stars");
    expectRefusal({other, target}, "is also in the list");
    Crew()->depotCrewMembers = {other};
    expectRefusal({other}, "Fusing crew member");
    Crew()->depotCrewMembers.push_back(target);
    expectRefusal({other}, "is also in a depot");
    Crew()->activeCrewMembers = {other};
    expectRefusal({other}, "currently active on the ship");
    // The stored level counts from 0, so 3 is the level that the message calls 4.
    target->fusionLevel = 3;
    expectRefusal({other}, "already at max level fusion 4");
}

TEST_F(CrewServiceTest, AHireIsPaidOnceAndOnlyByThoseWhoCan) {
    const Ref<RuntimeCurrencyData> purse = Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData();
    purse->softCurrency = 150;
    Service().CreateRuntimeCrewMember(Reaper, 901, "", "Meg", 30);
    Service().CreateRuntimeCrewMember(Gunner, 902, "", "Tom", 30);
    int hires = 0;
    const auto hire = [&](const char* crewId, std::uint64_t uniqueId) {
        Get<CrewHireService>().HireWithCurrency(Crew()->GetDiscoveredCrewMember(crewId, uniqueId), {},
                                                [&] { ++hires; });
    };

    hire(Reaper, 901);
    hire(Reaper, 901);
    hire(Gunner, 902);

    EXPECT_EQ(hires, 1);
    // One hire takes 150 - 90 = 60; charging for Meg twice would have left 30.
    EXPECT_EQ(purse->softCurrency, 90);
    EXPECT_TRUE(Get<GUIService>().IsPanelOpen("out_of_gold_panel"));
}

}  // namespace
}  // namespace brinehold
