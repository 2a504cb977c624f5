#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "journeys/campaign/Captain.h"
#include "platform/render/world/Camera.h"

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

TEST_F(CaptainChoiceJourney, APanBeginsBesideAPieceAndLeavesEveryPieceWhereItLies) {
    // Every free cell of the island holds a piece that merges with nothing, so that a stroke begun on the island
    // begins on one, and one that picked it up would set it down on another's cell, swapping the two.
    OpenOnly("chapter_B");
    std::vector<std::pair<Ref<GameEntity>, Ref<GameEntity>>> laid;
    for (const Ref<GameEntity>& cell : Grid().GetAllCellsWithTypeId("grid")) {
        if (cell->isEnabled() && cell->hasView() && !cell->cell().occupant) {
            laid.emplace_back(Put("rope_6", cell->cell().row, cell->cell().column), cell);
        }
    }
    ASSERT_GT(laid.size(), 10u);
    const auto farthest = [&](auto along) {
        return std::ranges::max_element(laid, {}, [&](const auto& piece) { return along(piece.second->cell()); })
            ->second;
    };
    const auto& camera = *Get<CameraService>().activeCamera();
    int pans = 0;
    for (const auto& [from, to] : {std::pair{farthest([](const auto& at) { return at.row + at.column; }),
                                             farthest([](const auto& at) { return -at.row - at.column; })},
                                   std::pair{farthest([](const auto& at) { return at.row - at.column; }),
                                             farthest([](const auto& at) { return at.column - at.row; })}}) {
        for (const auto& [away, spot] : {std::pair{from, to}, std::pair{to, from}}) {
            // The view is put on one end of the island, and the captain brings the other end into it.
            LookAt(away);
            const Vector3 before = camera.WorldToScreenPoint(spot->position());
            BringIntoView(spot);
            const Vector3 after = camera.WorldToScreenPoint(spot->position());
            pans += std::hypot(after.x - before.x, after.y - before.y) > 1 ? 1 : 0;
            for (const auto& [piece, cell] : laid) {
                ASSERT_EQ(piece->grid().pivot, cell)
                    << "a stroke towards " << spot->cell().row << "," << spot->cell().column
                    << " carried off the piece of " << cell->cell().row << "," << cell->cell().column;
            }
        }
    }
    EXPECT_GT(pans, 0) << "no spot needed the view to move";
}

}  // namespace
}  // namespace brinehold
