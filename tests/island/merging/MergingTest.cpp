/*
 * Drags pieces onto each other and checks what is left on the grid, which figureheads the ship's
 * records list and which events the tasks hear. The first fixture merges in pairs, and the one
 * derived from it starts the game with merging by three, where a whole cluster counts. Since both
 * begin on a cleared grid, the counts cover only what a test put there or a merge produced.
 * Several tests check that a refused merge leaves both the pieces and the records as they were.
 */
#include "data/records/island/MergeComboData.h"
#include "entities/cameras/CameraService.h"
#include "island/merging/MergeThreeSystem.h"
#include "island/persistence/LevelPersistentSystem.h"
#include "platform/core/Lists.h"
#include "support/EventRecorder.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

using testing::ElementsAre;

class MergingTest : public IslandTest {
protected:
    explicit MergingTest(const PlayerOptions& options = {}) : IslandTest(options) { ClearGrid(); }

    std::vector<std::string> OwnedFigureheads() {
        return Lists::Select(ShipData()->AvailableFigureheads, [](const auto& record) { return record->Id; });
    }

    /// Has figureheads merge into something that needs four cells, on a grid that will not have them.
    void MakeTheOutputTooLarge() {
        // Call this once the pieces are in place, since it fills the rest of the grid. Even if a
        // merge frees the cells of its two or three figureheads, they are fewer than the four the
        // output needs.
        Tables().GetMergeComboDataForInput("blast_figurehead_1")->output = "fleet_building_0";
        FillGrid();
    }
};

TEST_F(MergingTest, TasksHearOfTheOutputBeforeTheMerge) {
    Put("wood_0", 4, 3);
    const Ref<GameEntity> log = Put("wood_0", 1, 1);
    // Starts listening only after both logs are placed, so that placing them leaves no events in
    // the record.
    const EventRecorder<Variant> tasks(
        {"event_CreateType", "event_CreateObject", "event_MergeObject", "event_MergeType"});

    Drag(log, Cell(4, 3));

    EXPECT_THAT(tasks.ids,
                ElementsAre("event_CreateType", "event_CreateObject", "event_MergeObject", "event_MergeType"));
    // Pairs up by position with the ids above: creation names the output "wood_1", merging names
    // the input "wood_0".
    EXPECT_THAT(tasks.values, ElementsAre("wood", "wood_1", "wood_0", "wood"));
}

TEST_F(MergingTest, ABonusFigureheadIsOwnedAndSurvivesTheSave) {
    // A chance of 1 makes the bonus certain once the level is reached, so one merge yields two
    // figureheads.
    Config()->mergeBonusChance = 1;
    Progress()->pirateLevel = Config()->mergeBonusMinLevel;
    Put("blast_figurehead_1", 4, 3);

    Drag(Put("blast_figurehead_1", 1, 1), Cell(4, 3));
    Get<LevelPersistentSystem>().SavePlayerCurrentLevel();

    EXPECT_THAT(OwnedFigureheads(), ElementsAre("blast_figurehead_2", "blast_figurehead_2"));
    EXPECT_EQ(CountOf("blast_figurehead_2"), 2);
}

TEST_F(MergingTest, WithoutRoomForTheOutputBothStay) {
    const Ref<GameEntity> target = Put("blast_figurehead_1", 4, 3);
    const Ref<GameEntity> carried = Put("blast_figurehead_1", 1, 1);
    MakeTheOutputTooLarge();
    const EventRecorder<Variant> tasks({"event_MergeObject"});

    Drag(carried, target);

    EXPECT_EQ(CountOf("blast_figurehead_1"), 2);
    // The merge is refused after the piece has been picked up, so the piece has to be left in a
    // state where it can be dragged again.
    EXPECT_TRUE(carried->isDraggable());
    EXPECT_EQ(OwnedFigureheads().size(), 2u);
    EXPECT_TRUE(tasks.ids.empty());
}

TEST_F(MergingTest, APanThatEndsOverAPartnerMergesNothing) {
    Put("wood_0", 4, 3);
    // Gives the game a piece that has been carried and put down, so the pan that follows could
    // wrongly drop it again over the partner.
    Drag(Put("wood_0", 1, 1), Cell(1, 3));
    // With the camera held, the finger really ends over the partner.
    Get<CameraService>().isTweening = true;

    player.Drag(Cell(4, 1)->position(), Cell(4, 3)->position());

    EXPECT_EQ(CountOf("wood_0"), 2);
}

TEST_F(MergingTest, AnObjectAtWorkOnAnOrderIsNoPartner) {
    Put("T1_converter_0_lvl_0", 4, 3)->orderList().currentState = OrderListState::CompleteReady;

    Drag(Put("T1_converter_0_lvl_0", 1, 1), Cell(4, 3));

    EXPECT_EQ(CountOf("T1_converter_0_lvl_0"), 2);
}

TEST(MergeThreeRewardTest, FollowsTheCountTable) {
    // The index is the count. The numbers do not grow evenly, as the first goes 3, 2, 3 for counts
    // 11, 12 and 13, so every count from 0 to 16 is spelled out.
    const std::vector<MergeThreeSystem::Reward> byCount = {
        {0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {2, 0, 0}, {1, 1, 1}, {2, 1, 0},
        {3, 0, 0}, {2, 2, 0}, {3, 1, 0}, {2, 2, 1}, {3, 2, 0}, {4, 1, 0}, {3, 3, 0}, {4, 2, 0}};
    for (int count = 0; count < static_cast<int>(byCount.size()); ++count) {
        EXPECT_EQ(MergeThreeSystem::CalculateRewardForCount(count), byCount.at(count)) << count;
    }
}

class MergeThreeTest : public MergingTest {
protected:
    MergeThreeTest() : MergingTest(WithMergeThree()) {}

    void PutRow(const std::string& objectId, int count) {
        for (int column = 1; column <= count; ++column) {
            Put(objectId, 4, column);
        }
    }
};

TEST_F(MergeThreeTest, FourFigureheadsGiveOneBackAndTheRecordsFollow) {
    PutRow("blast_figurehead_1", 3);

    // Three in the row and the one carried make 4, for which the count table has {1, 0, 1}: one
    // "blast_figurehead_2" and one piece given back.
    Drag(Put("blast_figurehead_1", 1, 1), Cell(4, 2));

    EXPECT_THAT(OwnedFigureheads(), ElementsAre("blast_figurehead_2", "blast_figurehead_1"));
    EXPECT_EQ(CountOf("blast_figurehead_1"), 1);
}

TEST_F(MergeThreeTest, ALargeObjectCountsOnce) {
    *Tables().GetMergeComboDataForInput("wood_0") = {"fleet_building_0", "fleet_building_0", "wood_1"};
    // Each building covers several cells, so a search that goes by cells can meet it more than
    // once. Counted once each, the two make 2, which is too few to merge.
    Put("fleet_building_0", 4, 3);

    Drag(Put("fleet_building_0", 1, 1), Cell(4, 3));

    EXPECT_EQ(CountOf("fleet_building_0"), 2);
}

TEST_F(MergeThreeTest, AMemberAtWorkOnAnOrderIsLeftOut) {
    PutRow("T1_converter_0_lvl_0", 3);
    const Ref<GameEntity> busy = On(4, 3);
    busy->orderList().currentState = OrderListState::CompleteReady;

    // Without the busy converter, the two left in the row and the carried one make 3, just enough
    // for a single output.
    Drag(Put("T1_converter_0_lvl_0", 1, 1), Cell(4, 1));

    EXPECT_EQ(CountOf("T1_converter_0_lvl_1"), 1);
    EXPECT_TRUE(busy->isEnabled());
}

TEST_F(MergeThreeTest, APanThatEndsOverAClusterMergesNothing) {
    PutRow("wood_0", 2);
    Drag(Put("wood_0", 1, 1), Cell(1, 3));
    Get<CameraService>().isTweening = true;

    // The row's two logs and the one moved before would make a full three if the end of the pan
    // were taken for a drop.
    player.Drag(Cell(2, 2)->position(), Cell(4, 2)->position());

    EXPECT_EQ(CountOf("wood_0"), 3);
}

TEST_F(MergeThreeTest, WithoutRoomForAnyOutputTheClusterStays) {
    PutRow("blast_figurehead_1", 2);
    const Ref<GameEntity> carried = Put("blast_figurehead_1", 1, 1);
    MakeTheOutputTooLarge();

    Drag(carried, Cell(4, 2));

    EXPECT_EQ(CountOf("blast_figurehead_1"), 3);
    EXPECT_EQ(OwnedFigureheads().size(), 3u);
}

}  // namespace
}  // namespace brinehold
