#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "online/fleet/FleetData.h"
#include "online_ui/fleet/FleetScreens.h"

namespace brinehold {
namespace {

// The leader's card was put on top after the cards were numbered by score, so the list read 2, 1, 3, 4.
TEST(FleetCrewListTest, TheLeaderStandsFirstAndTheNumbersRunDownTheList) {
    const struct {
        const char* leader;
        std::vector<std::string> order;
    } cases[] = {
        {"rollo", {"rollo", "perrin", "bess", "captain"}},
        {"perrin", {"perrin", "rollo", "bess", "captain"}},
        {"captain", {"captain", "perrin", "rollo", "bess"}},
        // No leader read, or one who has left: the list is by score alone.
        {"", {"perrin", "rollo", "bess", "captain"}},
        {"gone", {"perrin", "rollo", "bess", "captain"}},
    };
    for (const auto& row : cases) {
        std::vector<Ref<FleetMemberEntryData>> members;
        for (const auto& [id, score] : std::vector<std::pair<std::string, int>>{
                 {"rollo", 724}, {"perrin", 1786}, {"bess", 680}, {"captain", 0}}) {
            members.push_back(MakeRef<FleetMemberEntryData>(FleetMemberEntryData{.id = id, .score = score}));
        }
        FleetScreens::OrderTheCrewList(members, row.leader);
        ASSERT_EQ(members.size(), row.order.size());
        for (std::size_t place = 0; place < members.size(); ++place) {
            EXPECT_EQ(members.at(place)->id, row.order.at(place)) << "leader " << row.leader << ", place " << place;
            EXPECT_EQ(members.at(place)->rank, static_cast<int>(place) + 1) << "leader " << row.leader;
        }
    }
}

}  // namespace
}  // namespace brinehold
