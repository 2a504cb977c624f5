#include "data/records/save/RuntimeProgressionData.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "platform/render/Bitmap.h"
#include "support/IslandTest.h"

namespace brinehold {
namespace {

/// The fog over the Brine Sea's waters that are not yet open.
class SeaFogJourney : public IslandTest {};

TEST_F(SeaFogJourney, TheFogOverWatersNotYetOpenedIsOneBankWithNoHoleToSeeTheSeaThrough) {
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
    // The fog is 48 units across; the ship lies four units inside its west edge, so the right half of the screen
    // is deep in it.
    scene.GetPlayerShip()->SetPosition(cloud->position() + Vector3{-20, 0, 0});
    player.Wait(3);

    const Bitmap frame = player.Capture();
    int sampled = 0;
    int sea = 0;
    for (int row = frame.height / 6; row < frame.height * 5 / 6; row += 6) {
        for (int column = frame.width * 3 / 5; column < frame.width - 10; column += 6, ++sampled) {
            const Color pixel = Bitmap::Unpack(frame.At(column, row));
            // The sea is deep blue; the fog is white and pale blue-grey, even where it is shaded.
            if (pixel.b > pixel.r + 0.3F) {
                ++sea;
            }
        }
    }
    EXPECT_LT(sea, sampled / 200) << sea << " of " << sampled << " pixels deep in the fog show the sea";
}

}  // namespace
}  // namespace brinehold
