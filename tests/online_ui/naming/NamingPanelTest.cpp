/*
 * Runs a table of names through the static name check, with and without a length range, so no
 * panel has to be created.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/records/common/IntRange.h"
#include "online_ui/naming/NamingPanelViewPresenter.h"

namespace brinehold {
namespace {

TEST(NamingPanelTest, ANameNeedsMoreThanSpacesAndFitsTheLengthWithItsSpaces) {
    const std::optional<IntRange> range = IntRange{.min = 3, .max = 12};
    struct Case {
        std::string name;
        std::optional<IntRange> length;
        bool valid;
    };
    // Spaces count towards the length: "Old Salt Bob" has 12 characters and just fits, one more
    // letter fails, and " A " reaches the minimum of 3. Without a range, only a blank name is
    // refused.
    const std::vector<Case> cases = {
        {"     ", range, false},       {"", std::nullopt, false},       {"Bess", range, true},
        {"Old Salt Bob", range, true}, {"Old Salt Bobb", range, false}, {"Al", range, false},
        {" A ", range, true},          {"x", std::nullopt, true},       {"Ålvar", range, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(NamingPanelViewPresenter::IsNameValid(test.name, test.length), test.valid) << '"' << test.name << '"';
    }
}

}  // namespace
}  // namespace brinehold
