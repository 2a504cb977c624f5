/*
 * Checks the arithmetic of Flow on plain boxes, without a scene or a screen. Add puts a box into
 * the deque and its address into the list that Flow takes; Measure then gives the size for a
 * certain room, and Arrange gives the rectangles within a given size.
 */
#include "platform/widgets/layout/Flow.h"

#include <cmath>
#include <deque>

#include <gtest/gtest.h>

namespace brinehold {
namespace {

/// A box of a set area that, like a text, gets taller when it is made narrower. One of fixed width does not.
class Box : public FlowItem {
public:
    Box(Vector2 size, Length width, Length height) : size(size), width(width), height(height) {}

    Length WidthRule() const override { return width; }
    Length HeightRule() const override { return height; }
    // Narrowing keeps the area by adding whole lines: a box of 450 by 10 in a room of 150 becomes
    // 150 by 30.
    Vector2 Measure(float room) override {
        return width.IsFixed() || size.x <= room ? size : Vector2{room, size.y * std::ceil(size.x / room)};
    }

private:
    Vector2 size;
    Length width;
    Length height;
};

class FlowTest : public testing::Test {
protected:
    void Add(Vector2 size, Length width = {}, Length height = {}) {
        items.push_back(&boxes.emplace_back(size, width, height));
    }

    // A deque keeps its elements in place as it grows at the end. A vector could move them and
    // leave the pointers in items dangling.
    std::deque<Box> boxes;
    std::vector<FlowItem*> items;
    Flow flow;
};

TEST_F(FlowTest, AColumnIsAsLargeAsItsContentWithGapsAndPadding) {
    flow = {.kind = Flow::Kind::Column, .padding = {1, 2, 3, 4}, .gap = {10, 10}};
    Add({100, 20});
    Add({40, 30});

    // Padding is left, top, right, bottom. The width is 1 + 100 + 3 and the height 2 + 20 + 10 +
    // 30 + 4; the narrower box is centred at 1 + (100 - 40) / 2 = 31.
    EXPECT_EQ(flow.Measure(items, Unlimited), (Vector2{104, 66}));
    EXPECT_EQ(flow.Arrange(items, {104, 66}), (std::vector<Rect>{{1, 2, 100, 20}, {31, 32, 40, 30}}));
}

TEST_F(FlowTest, FillingItemsShareTheSpareRoomByWeight) {
    flow.kind = Flow::Kind::Row;
    Add({100, 10}, Length::Fixed(100));
    Add({5, 10}, Length::Fill(1), Length::Fill());
    Add({5, 10}, Length::Fill(3));

    // The fixed item leaves 400, shared 1 to 3 as 100 and 300. Only the middle item also fills the
    // height; the others are centred at (50 - 10) / 2 = 20.
    EXPECT_EQ(flow.Arrange(items, {500, 50}),
              (std::vector<Rect>{{0, 20, 100, 10}, {100, 0, 100, 50}, {200, 20, 300, 10}}));
}

TEST_F(FlowTest, EqualItemsAllGetTheWidthOfTheWidest) {
    flow.kind = Flow::Kind::Row;
    Add({80, 10}, Length::Fill());
    Add({20, 10}, Length::Fill());

    // Without a limit there is no spare room to share, so both fill items count with the wider 80.
    EXPECT_EQ(flow.Measure(items, Unlimited), (Vector2{160, 10}));
}

TEST_F(FlowTest, InATightRowOnlyTheWideItemWraps) {
    flow.kind = Flow::Kind::Row;
    Add({100, 10}, Length::Fixed(100));
    Add({50, 10});
    Add({450, 10});

    // The first two keep 100 and 50. The last gets the remaining 150, a third of its width, and so
    // becomes three lines high.
    EXPECT_EQ(flow.Measure(items, 300), (Vector2{300, 30}));
    EXPECT_EQ(flow.Arrange(items, {300, 30}),
              (std::vector<Rect>{{0, 10, 100, 10}, {100, 10, 50, 10}, {150, 0, 150, 30}}));
}

TEST_F(FlowTest, AGridTakesTheColumnsThatFitAndCentresItsLastRow) {
    flow = {.kind = Flow::Kind::Grid, .gap = {10, 20}};
    for (int i = 0; i < 3; ++i) {
        Add({100, 50}, Length::Fixed(100));
    }

    // Three columns would need 3 * 100 + 2 * 10 = 320, one more than there is, so two are used.
    // The single item in the last row is centred at (210 - 100) / 2 = 55.
    EXPECT_EQ(flow.Measure(items, 319), (Vector2{210, 120}));
    EXPECT_EQ(flow.Arrange(items, {210, 120}).back(), (Rect{55, 70, 100, 50}));

    // With a number of rows set, the grid fills downwards first, so the third item starts the
    // second column.
    flow.rows = 2;
    EXPECT_EQ(flow.Arrange(items, {210, 120}).back(), (Rect{110, 0, 100, 50}));
}

TEST_F(FlowTest, AGridOfFewerItemsThanColumnsGivesThemTheRoomOfAsManyColumns) {
    // A wide item that would wrap in a column's share of the room.
    flow = {.kind = Flow::Kind::Grid, .gap = {20, 8}, .columns = 2};
    Add({300, 40});
    // Half of the room would be (400 - 20) / 2 = 190 and would wrap the item to a height of 80.
    // Alone, it may use all 400 and stays on one line.
    EXPECT_EQ(flow.Measure(items, 400), (Vector2{300, 40}));

    // Two share it as before.
    Add({300, 40});
    EXPECT_EQ(flow.Measure(items, 400), (Vector2{400, 80}));
}

}  // namespace
}  // namespace brinehold
