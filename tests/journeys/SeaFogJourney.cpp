#include <cmath>
#include <optional>

#include "data/records/save/RuntimeProgressionData.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "platform/render/Bitmap.h"
#include "platform/render/world/Camera.h"
#include "platform/render/world/Clearing.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

/// The fog over the Brine Sea's waters that are not yet open.
class SeaFogJourney : public IslandTest {
protected:
    /// Puts the ship `westOfTheMiddle` units west of the middle of the fog over the second waters, and returns the
    /// frame once she has settled there.
    Bitmap InTheFog(float westOfTheMiddle) {
        Progress()->pirateLevel = 1;
        GoTo("zone_level_1_rev");
        auto& scene = Get<SceneSystem>();
        player.WaitUntil("the ship", [&] { return static_cast<bool>(scene.GetPlayerShip()); });
        Ref<GameEntity> cloud;
        player.WaitUntil("the fog over the second waters", [&] {
            const auto found = scene.GetAllEntitiesWithObjectId("zone_cloud_1");
            cloud = found.empty() ? nullptr : found.front();
            return static_cast<bool>(cloud);
        });
        scene.GetPlayerShip()->SetPosition(cloud->position() + Vector3{-westOfTheMiddle, 0, 0});
        player.Wait(3);
        return player.Capture();
    }

    /// Where the ship's own clearing lies on the screen.
    Clearing::OnScreen TheShipsClearing() {
        const std::optional<Clearing> clearing = Clearing::Current();
        EXPECT_TRUE(clearing) << "the ship sails in no clearing";
        return clearing ? clearing->Project(Get<CameraService>().activeCamera()->GetProjection())
                        : Clearing::OnScreen{};
    }

    /// The sea is deep blue; the fog is white and pale blue-grey, even where it is shaded.
    static bool ShowsTheSea(const Bitmap& frame, int column, int row) {
        const Color pixel = Bitmap::Unpack(frame.At(column, row));
        return pixel.b > pixel.r + 0.3F;
    }
};

TEST_F(SeaFogJourney, TheFogOverWatersNotYetOpenedIsOneBankWithNoHoleToSeeTheSeaThrough) {
    // The fog is 48 units across; the ship lies four units inside its west edge, so the right half of the screen
    // is deep in it.
    const Bitmap frame = InTheFog(20);
    const Clearing::OnScreen clearing = TheShipsClearing();
    int sampled = 0;
    int sea = 0;
    for (int row = frame.height / 6; row < frame.height * 5 / 6; row += 6) {
        for (int column = frame.width * 3 / 5; column < frame.width - 10; column += 6) {
            // The ship's own clearing is the one opening that the fog has.
            if (clearing.Cover({static_cast<float>(column), static_cast<float>(frame.height - row)}) < 1) {
                continue;
            }
            ++sampled;
            sea += ShowsTheSea(frame, column, row) ? 1 : 0;
        }
    }
    ASSERT_GT(sampled, 1000);
    EXPECT_LT(sea, sampled / 200) << sea << " of " << sampled << " pixels deep in the fog show the sea";
}

// A captain who strayed into the fog saw a white sea and no ship of her own, and was attacked by a raider that the
// fog hid. She now sails in a clearing of her own, where the sea and whatever is near her show.
TEST_F(SeaFogJourney, TheShipSailsInAClearingOfHerOwnWhereTheSeaShows) {
    const Bitmap frame = InTheFog(0);
    const Clearing::OnScreen clearing = TheShipsClearing();
    // A ring about her, beyond her hull and her plate but well within the clearing.
    int sampled = 0;
    int sea = 0;
    for (int row = 0; row < frame.height; row += 4) {
        for (int column = 0; column < frame.width; column += 4) {
            const Vector2 offset =
                Vector2{static_cast<float>(column), static_cast<float>(frame.height - row)} - clearing.centre;
            const float reach = std::sqrt(offset.x * offset.x / (clearing.radii.x * clearing.radii.x) +
                                          offset.y * offset.y / (clearing.radii.y * clearing.radii.y));
            if (reach < 0.3F || reach > 0.4F) {
                continue;
            }
            ++sampled;
            sea += ShowsTheSea(frame, column, row) ? 1 : 0;
        }
    }
    ASSERT_GT(sampled, 100);
    EXPECT_GT(sea, sampled * 3 / 4) << sea << " of " << sampled << " pixels about the ship show the sea";
}

}  // namespace
}  // namespace brinehold
