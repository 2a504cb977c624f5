#include <algorithm>
#include <cmath>
#include <iostream>

#include <gtest/gtest.h>

#include "data/records/save/RuntimeChapterData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "entities/components/AllComponents.h"
#include "journeys/campaign/Captain.h"
#include "platform/async/Time.h"

namespace brinehold {
namespace {

/// The first fight of all, in the Shallows, played by a new captain who goes for the raiders as soon as Marlow points
/// at them, before Wren has built anything bigger than the dinghy.
class ShallowsJourney : public Captain {
protected:
    /// How many ships the chapter's task has counted as sunk.
    int Sunk() {
        for (const Ref<RuntimeChapterData>& chapter : OpenChapters()) {
            for (const Ref<RuntimeTaskData>& task : chapter->runtimeTaskData) {
                if (task->taskId == "sink_raiders") {
                    return task->completed ? 2 : task->currentProgress;
                }
            }
        }
        return IsChapterDone("chapter_G") ? 2 : 0;
    }
};

TEST_F(ShallowsJourney, TheDinghyAndItsOneGunSinkTheTwoRaidersAndKeepMoreThanHalfTheHull) {
    WatchTheStory();
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_G"));
    HearTheTutorialOut();
    ASSERT_EQ(PlayerData()->currentShipLevelId, "ship_level_1") << Situation();

    // Down to the bottom right of the Shallows, where the tooltip says they lurk, and alongside each in turn.
    float lowest = 1;
    bool sank = false;
    const DateTime start = Time::UtcNow();
    for (int move = 0; move < 200 && Sunk() < 2; ++move) {
        sank = sank || player.Sees("player_ship_respawn_panel");
        if (sank) {
            break;
        }
        if (FollowTheTutorial() || CloseAnyPanel()) {
            continue;
        }
        if (!IsAtSea()) {
            PutToSea();
            continue;
        }
        lowest = std::min(lowest, HullShare());
        const Ref<GameEntity> raider = NearestAtSea("zone_enemy_bully");
        if (!raider || !Ship()) {
            player.Wait(1);
            continue;
        }
        const Vector3 way = raider->position() - Ship()->position();
        if (std::hypot(way.x, way.z) > 4) {
            SailClearTowards(raider, 1);
        } else {
            player.Wait(1);
        }
    }
    std::cout << "The Shallows' raiders sunk after " << (Time::UtcNow() - start).TotalSeconds()
              << " seconds, the hull at its lowest " << lowest << "\n";
    EXPECT_FALSE(sank);
    EXPECT_EQ(Sunk(), 2) << Situation();
    EXPECT_GT(lowest, 0.5f);
}

}  // namespace
}  // namespace brinehold
