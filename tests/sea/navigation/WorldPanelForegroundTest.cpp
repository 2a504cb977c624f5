/*
 * Checks the overlay that colours a zone's map by who holds the territory. A texture is loaded for
 * a zone, painted at a world position and read back pixel by pixel. The last part leaves the zone
 * and returns, so the paint has to come from the zone's saved record.
 */
#include "data/records/config/GameConfig.h"
#include "data/records/save/RuntimeLevelData.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/render/Texture.h"
#include "sea/navigation/WorldPanelForegroundSystem.h"
#include "support/FactoryTest.h"

namespace brinehold {
namespace {

class WorldPanelForegroundTest : public FactoryTest {};

TEST_F(WorldPanelForegroundTest, AZonesTerritoryIsPaintedAndKeptInItsRecord) {
    WorldPanelForegroundSystem& foreground = Get<WorldPanelForegroundSystem>();
    foreground.Initialize();
    ASSERT_EQ(foreground.Territories().size(), 3u);
    EXPECT_EQ(foreground.Territories().at(0).type, TerritoryType::Enemy);
    const FloatVector3 claimed = data.GetGameConfig()->territoryColor;
    // The settings hold colours from 0 to 255, while the texture works from 0 to 1.
    EXPECT_NEAR(foreground.Territories().at(1).foregroundColor.g, claimed.y / 255, 1e-4);

    foreground.LoadTexture("zone_level_1_rev", {72, 48});
    ASSERT_TRUE(foreground.IsLoaded());
    // One pixel covers two world units, so 72 by 48 becomes 36 by 24, and world x = 0 falls on
    // column 18.
    EXPECT_EQ(foreground.GetTexture()->Width(), 36);
    EXPECT_EQ(foreground.GetTexture()->Height(), 24);
    EXPECT_EQ(foreground.GetTexture()->GetPixel(18, 0).a, 0);

    // The world's (0, 0, 24) is the middle of the picture's bottom row.
    foreground.UpdateForegroundForPosition({0, 0, 24}, {72, 48}, TerritoryType::Claimed);
    EXPECT_NEAR(foreground.GetTexture()->GetPixel(18, 0).g, claimed.y / 255, 0.02);

    const Ref<RuntimeLevelData> record = Get<RuntimeLevelDataService>().GetRuntimeLevelData("zone_level_1_rev");
    ASSERT_TRUE(record && record->mapForeground);
    foreground.LoadTexture("zone_level_0_rev", {30, 24});
    foreground.LoadTexture("zone_level_1_rev", {72, 48});
    EXPECT_NEAR(foreground.GetTexture()->GetPixel(18, 0).g, claimed.y / 255, 0.02);
}

}  // namespace
}  // namespace brinehold
