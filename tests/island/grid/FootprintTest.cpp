/*
 * Checks which entry of a footprint counts as its pivot.
 */
#include "island/grid/Footprint.h"

#include <gtest/gtest.h>

namespace brinehold {
namespace {

TEST(FootprintTest, ThePivotIsTheFirstFoundColumnByColumn) {
    // An inner list is a column, so the -1 at column 1, row 2 is met before the one at column 2,
    // row 0.
    const Footprint twoPivots{{{1, 2}, {1, 0, -1}, {-1}}};
    const Footprint noPivot{{{1, 1}}};
    EXPECT_EQ(twoPivots.GetPivotPositionInFootprint(), IntVector2(1, 2));
    EXPECT_EQ(noPivot.GetPivotPositionInFootprint(), IntVector2(0, 0));
}

}  // namespace
}  // namespace brinehold
