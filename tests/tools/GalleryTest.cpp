/*
 * Checks the gallery from three sides: the list of entries it offers, the pictures it writes to a
 * folder, and the ship it sails through the levels. The log is printed with most failures, since
 * it tells what happened while the levels and panels were being opened.
 */
#include "support/Gallery.h"

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/records/save/RuntimeShipData.h"
#include "data/records/save/RuntimeShipEquipmentData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "support/Player.h"
#include "support/platform/ApplicationTest.h"
#include "support/platform/TemporaryFolder.h"

namespace brinehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GalleryListTest : public ApplicationTest {};

// Looks for one or two samples of each kind and not for the whole list, so a new level or panel
// does not break it.
TEST_F(GalleryListTest, ListsEveryKindOfLevelEveryPanelAndEveryHud) {
    std::vector<std::string> names;
    for (const GalleryEntry& entry : GalleryEntries()) {
        names.push_back(entry.Name());
    }
    for (const char* name : {"level/first_island", "level/invasion", "panel/settings_panel", "hud/timer_hud"}) {
        EXPECT_THAT(names, testing::Contains(name));
    }
}

TEST(GalleryTest, WritesThePicturesItIsAskedForAndSaysWhatItCouldNotShow) {
    TemporaryFolder folder;
    std::ostringstream log;
    const GalleryResult result = MakeGallery(
        folder.Path(), {"level/first_island", "panel/settings_panel", "panel/no_such_panel", "hud/no_such_hud"}, log);

    EXPECT_THAT(result.written,
                ElementsAre(folder.Path() / "level/first_island.png", folder.Path() / "panel/settings_panel.png"))
        << log.str();
    // The size floor catches a file that was created but holds next to nothing; file_size throws
    // if there is no file.
    for (const auto& file : result.written) {
        EXPECT_GT(std::filesystem::file_size(file), 10'000U) << file;
    }
    ASSERT_EQ(result.missed.size(), 2U) << log.str();
    // The misses come hud first, although the panel was asked for first.
    EXPECT_THAT(result.missed.at(1), HasSubstr("panel/no_such_panel: there is no such entry"));
    EXPECT_THAT(result.missed.at(0), HasSubstr("hud/no_such_hud: there is no such entry"));
}

// The raid and fleet screens show what the ship carries, so the gallery's ship carries a gun and armour, mounted
// through the ship's screen.
TEST(GalleryTest, TheShipSailsWithAGunAndArmourMounted) {
    std::ostringstream log;
    std::vector<std::string> mounted;
    // The matcher below wants exactly two pieces, in either order. A second call of this lambda
    // for the same level would list them twice and fail.
    const auto missed = TourLevels(
        [&](Player& player, const std::string&) {
            for (const auto& piece : player.Get<RuntimeShipDataService>().GetRuntimeShipData()->ActiveEquipments) {
                mounted.push_back(piece->Id);
            }
        },
        log, {"first_island"});
    EXPECT_TRUE(missed.empty()) << log.str();
    EXPECT_THAT(mounted, testing::UnorderedElementsAre(testing::StartsWith("weapon_"), testing::StartsWith("resist_")))
        << log.str();
}

}  // namespace
}  // namespace brinehold
