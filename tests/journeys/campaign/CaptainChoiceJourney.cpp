#include "journeys/campaign/Captain.h"

namespace brinehold {
namespace {

/// What the captain's general moves lay hands on: only what the open chapters want, so that objects that no chapter
/// is about, such as new content in the camp, are left where they lie and the story is played as before.
class CaptainChoiceJourney : public Captain {
protected:
    /// On the opening's island, with only the chapter open, and the grid bare but for the ship.
    void OpenOnly(const std::string& chapterId) {
        WatchTheStory();
        Execute({.type = "INITIALISE_CHAPTER", .output = chapterId + ",Main"});
        ClearGrid();
    }

    std::size_t Count(const std::string& objectId) { return OnGrid(objectId).size(); }
};

TEST_F(CaptainChoiceJourney, TheChaptersNeedWhatTheirTasksNameAndTheTiersThatMakeIt) {
    OpenOnly("chapter_B");
    const Needs needs = WhatTheChaptersNeed();
    EXPECT_TRUE(needs.ids.contains("wood_2"));
    EXPECT_EQ(needs.makings, (std::set<std::string>{"wood_0", "wood_1"}));
    EXPECT_EQ(needs.RoomRank("wood_2", "wood"), std::nullopt);
    EXPECT_EQ(needs.RoomRank("wood_0", "wood"), 0);
    EXPECT_EQ(needs.RoomRank("rope_0", "rope"), 2);
}

TEST_F(CaptainChoiceJourney, MakingRoomMergesWhatAChapterNeedsBeforeWhatNoChapterIsAbout) {
    // The rope that nothing asks for sorts before the logs that make the chapter's pile, but the logs go first.
    OpenOnly("chapter_B");
    Put("rope_0", 1, 1);
    Put("rope_0", 1, 3);
    Put("wood_0", 3, 1);
    Put("wood_0", 3, 3);
    ASSERT_TRUE(MergeAPair());
    player.Wait(1);
    EXPECT_EQ(Count("wood_0"), 0u);
    EXPECT_EQ(Count("rope_0"), 2u);
    // With nothing else to merge, the rope may go after all.
    ASSERT_TRUE(MergeAPair());
    player.Wait(1);
    EXPECT_EQ(Count("rope_0"), 0u);
}

TEST_F(CaptainChoiceJourney, MakingRoomLeavesAPairThatTheTaskMergesAsItIsToTheTask) {
    OpenOnly("chapter_B");
    Put("wood_2", 1, 1);
    Put("wood_2", 1, 3);
    EXPECT_FALSE(MergeAPair());
    EXPECT_EQ(Count("wood_2"), 2u);
}

}  // namespace
}  // namespace brinehold
