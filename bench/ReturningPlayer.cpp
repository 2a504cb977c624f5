#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Benches.h"
#include "journeys/campaign/Captain.h"
#include "platform/core/DateTime.h"

namespace brinehold {

namespace {

/// How long before now the returning player first opened the game: the opening and its restarts are played on the
/// game's own clock, which must end before the real one, where the measured starts take place.
constexpr auto FirstPlayedAgo = std::chrono::hours(2);

/// A fresh install played through the opening by touches, as the campaign's first leg plays it, until the ship lies
/// moored at Brinehold and the game is left there.
class OpeningPlayed : public Captain {
public:
    explicit OpeningPlayed(const std::filesystem::path& folder) : Captain(Options(folder)) {}

    void TestBody() override {
        ASSERT_NO_FATAL_FAILURE(PlayTheOpening());
        HearTheTutorialOut();
        EXPECT_EQ(Here(), "camp_island_level");
        EXPECT_FALSE(player.Sees("intro_tutorial_panel"));
    }

private:
    static PlayerOptions Options(const std::filesystem::path& folder) {
        const auto then = std::chrono::system_clock::now() - FirstPlayedAgo;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(then.time_since_epoch()).count();
        return {.watchesIntro = true,
                .installation = {.dataFolder = folder, .startTime = DateTime::FromUnixSeconds(seconds)}};
    }
};

}  // namespace

int PrepareReturningPlayer(const std::filesystem::path& folder) {
    // The play's account goes with the bench's other notes, not with the figures.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    int argc = 1;
    char name[] = "benchmarks";
    char* argv[] = {name, nullptr};
    testing::InitGoogleTest(&argc, argv);
    testing::RegisterTest("ReturningPlayer", "PlaysTheOpening", nullptr, nullptr, __FILE__, __LINE__,
                          [folder]() -> testing::Test* { return new OpeningPlayed(folder); });
    return RUN_ALL_TESTS();
}

}  // namespace brinehold
