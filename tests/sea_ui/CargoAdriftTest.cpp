#include <gtest/gtest.h>

#include "data/records/save/RuntimeShipData.h"
#include "data/runtime/RuntimeShipDataService.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/EntityFactory.h"
#include "island/grid/SceneSystem.h"
#include "sea_ui/hud/TapNerbyShipHUD.h"
#include "support/IslandTest.h"
#include "support/Wording.h"

namespace brinehold {
namespace {

class CargoAdriftTest : public IslandTest {
protected:
    /// Any of them, or the first of that object.
    Ref<GameEntity> Adrift(const std::string& objectId = {}) {
        for (const Ref<GameEntity>& entity : Contexts::sharedInstance().game.GetEntities(GameMatcher::View)) {
            if (entity->isEnabled() && HudOf(entity) == "tap_nearby_ship_hud" &&
                (objectId.empty() || entity->objectId() == objectId)) {
                return entity;
            }
        }
        return nullptr;
    }
};

TEST_F(CargoAdriftTest, ATapOnTheBalloonOverCargoAlongsideTakesItAboard) {
    GoTo("zone_level_0_rev");
    const Ref<GameEntity> crate = Adrift();
    ASSERT_TRUE(crate);
    // Within reach of a tap, though too far to be taken aboard by sailing over it.
    crate->SetPosition(Get<SceneSystem>().GetPlayerShip()->position() + Vector3(-3.5f, 0, -1.5f));
    player.WaitFor("tap_nearby_ship_hud/tapContainer", 5);
    player.Wait(1);
    ASSERT_TRUE(crate->isEnabled());
    player.Tap("tap_nearby_ship_hud/tapContainer");
    player.WaitUntil(
        "the crate aboard", [&] { return !crate->isEnabled(); }, 5);
}

// The balloon over cargo shows a finger, but a tap on the cargo itself found nothing to touch: only sailing over it,
// or a tap on the balloon, took it.
TEST_F(CargoAdriftTest, ATapOnWhatIsAdriftItselfTakesItAboard) {
    GoTo("zone_level_0_rev");
    int tried = 0;
    for (const char* objectId : {"zone_crate", "zone_fish", "zone_shipwreck", "zone_bottle"}) {
        const Ref<GameEntity> adrift = Adrift(objectId);
        if (!adrift) {
            continue;
        }
        ++tried;
        adrift->SetPosition(Get<SceneSystem>().GetPlayerShip()->position() + Vector3(-3.5f, 0, -1.5f));
        player.WaitFor("tap_nearby_ship_hud/tapContainer", 5);
        player.Wait(1);
        player.Tap(adrift->position());
        player.WaitUntil(
            std::string(objectId) + " aboard", [&] { return !adrift->isEnabled(); }, 5);
    }
    EXPECT_GE(tried, 2);
}

// Each crate taken vanished into the hold with no word or figure of what it gave.
TEST_F(CargoAdriftTest, ACrateTakenAboardSaysWhatItGaveWhereItFloated) {
    GoTo("zone_level_0_rev");
    const Ref<GameEntity> crate = Adrift("zone_crate");
    ASSERT_TRUE(crate);
    crate->SetPosition(Get<SceneSystem>().GetPlayerShip()->position() + Vector3(-3.5f, 0, -1.5f));
    player.WaitFor("tap_nearby_ship_hud/tapContainer", 5);
    player.Wait(1);
    const Rect balloon = player.RectOf("tap_nearby_ship_hud/tapContainer");
    const int room = Get<RuntimeShipDataService>().GetRuntimeShipData()->AvailableCellsCount;
    player.Tap(crate->position());
    const Target word = Target::Text("+1 Flotsam to the hold");
    player.WaitFor(word, 1);
    EXPECT_LT(std::abs(player.RectOf(word).Center().x - balloon.Center().x), 200) << "it rises where the crate was";
    EXPECT_EQ(Get<RuntimeShipDataService>().GetRuntimeShipData()->AvailableCellsCount, room - 1);
}

// A full hold said only that it was full, and a tap on the crate only "NO SPACE ON SHIP".
TEST_F(CargoAdriftTest, AFullHoldSaysWhatMakesRoom) {
    GoTo("zone_level_0_rev");
    const Ref<GameEntity> crate = Adrift("zone_crate");
    ASSERT_TRUE(crate);
    Get<RuntimeShipDataService>().GetRuntimeShipData()->AvailableCellsCount = 0;
    crate->SetPosition(Get<SceneSystem>().GetPlayerShip()->position() + Vector3(-3.5f, 0, -1.5f));
    player.WaitFor("tap_nearby_ship_hud/noSpaceContainer", 5);
    EXPECT_TRUE(player.Sees(Target::Text("Hold full: moor and clear the deck")));
    player.Wait(1);
    player.Tap("tap_nearby_ship_hud/noSpaceContainer");
    player.WaitFor(Target::Text("NO SPACE ON SHIP"));
    EXPECT_TRUE(player.Sees(
        Target::Text("Moor, or land at an island, and take things off the deck to make room. It waits here for you")));
    EXPECT_TRUE(KeepsNoWordAlone(
        player, "Moor, or land at an island, and take things off the deck to make room. It waits here for you"));
    EXPECT_TRUE(crate->isEnabled());
}

// A bottle is read, not stowed: "Hold full" over it refused what a tap would still do.
TEST_F(CargoAdriftTest, ABottleAlongsideOffersItselfToATapWhateverTheHoldHolds) {
    GoTo("zone_level_0_rev");
    Get<RuntimeShipDataService>().GetRuntimeShipData()->AvailableCellsCount = 0;
    const Ref<GameEntity> bottle = Get<EntityFactory>().CreateZoneObject(
        "zone_bottle_0_no_regen", "zone_level_0_rev", "",
        Get<SceneSystem>().GetPlayerShip()->position() + Vector3(-3.5f, 0, -1.5f), true);
    player.WaitUntil(
        "its balloon",
        [&] {
            return player.Sees(Target::Text("Hold full: moor and clear the deck")) ||
                   player.Sees("tap_nearby_bottle_hud/noSpaceContainer");
        },
        5);
    EXPECT_FALSE(player.Sees(Target::Text("Hold full: moor and clear the deck")));
    player.Wait(1);
    player.Tap("tap_nearby_bottle_hud/noSpaceContainer");
    player.WaitFor(
        Target::Text("Squawk! A letter! \"Whoever finds this: the fog thins where the gulls fly. Sail on.\""), 5);
    EXPECT_FALSE(bottle->isEnabled() && bottle->hasView());
}

// Cargo alongside the ship lies about as low as the label under her keel; its balloon steps clear of the label.
TEST_F(CargoAdriftTest, TheBalloonOverCargoAlongsideKeepsClearOfTheShipsLabel) {
    GoTo("zone_level_0_rev");
    const Ref<GameEntity> crate = Adrift();
    ASSERT_TRUE(crate);
    const Ref<GameEntity> ship = Get<SceneSystem>().GetPlayerShip();
    for (const Vector3 beside :
         {Vector3(-3.5f, 0, -1.5f), Vector3(-3, 0, -2), Vector3(3, 0, -2), Vector3(2.5f, 0, -2.5f)}) {
        crate->SetPosition(ship->position() + beside);
        player.WaitFor("tap_nearby_ship_hud/tapContainer", 5);
        player.Wait(0.5);
        const Rect balloon = player.RectOf("tap_nearby_ship_hud/tapContainer");
        const Rect label = player.RectOf("ship_hud/Container");
        EXPECT_FALSE(balloon.Overlaps(label)) << beside.x << " " << beside.z;
    }
}

TEST(CargoBalloonTest, ItStepsTheLeastWayClearOfTheLabel) {
    const Rect label{100, 100, 200, 50};
    const struct {
        const char* what;
        Rect balloon;
        Vector2 shift;
    } cases[] = {
        {"apart", {400, 100, 60, 60}, {0, 0}},
        {"over its left end", {70, 110, 60, 60}, {-(70 + 60 - 92), 0}},
        {"just above its top", {180, 140, 60, 60}, {0, 18}},
        {"within the gap below", {180, 40, 60, 55}, {0, -3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TapNerbyShipHUD::ShiftClearOf(c.balloon, label, 8), c.shift) << c.what;
    }
}

}  // namespace
}  // namespace brinehold
