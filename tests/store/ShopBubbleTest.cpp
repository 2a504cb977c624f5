#include <gtest/gtest.h>

#include "store/shop/ShopItemPanelSystem.h"

namespace brinehold {
namespace {

// A bubble 600 wide over a row 1000 wide: it centres on the tab where it can, and where the row's end stops it, its
// tail moves along it to the tab, though never onto its rounded ends.
TEST(ShopBubbleTest, TheRestockBubblesTailStandsOverTheSelectedTab) {
    const float inset = ShopItemPanelSystem::BUBBLE_TAIL_INSET;
    struct Case {
        float tab;
        float x;
        float tail;
    };
    for (const Case& c : {Case{500, 200, 0}, Case{85, 0, -215}, Case{950, 400, 250}, Case{1000, 400, 300 - inset},
                          Case{-50, 0, -300 + inset}}) {
        const auto place = ShopItemPanelSystem::PlaceBubble(c.tab, 600, 1000);
        EXPECT_FLOAT_EQ(place.x, c.x) << c.tab;
        EXPECT_FLOAT_EQ(place.tail, c.tail) << c.tab;
    }
    // A row narrower than the bubble keeps it at the row's start.
    EXPECT_FLOAT_EQ(ShopItemPanelSystem::PlaceBubble(100, 600, 400).x, 0);
}

}  // namespace
}  // namespace brinehold
