/*
 * Presses the debug console's buttons that carry the player elsewhere and checks what waits there.
 * The fixture's Press finds a page by its class name, presses one button and closes the console,
 * after which each test waits until the player's record names the new level or the battle's HUD is
 * open. The battle test goes through a table of fights, from the entry panel to victory and back
 * to the sea. The others look at the scene's entities in the test waters, off the camp and on the
 * proving ground.
 */
#include <algorithm>
#include <string>

#include "data/queries/DataProviderSystem.h"
#include "data/records/battles/SkirmishData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "entities/Contexts.h"
#include "entities/components/AllComponents.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Lists.h"
#include "platform/debug/DebugConsoleView.h"
#include "platform/widgets/Localization.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

// The sea level that each fixed battle is entered from and must lead back to.
constexpr char Shallows[] = "zone_level_0_rev";

/// The console's buttons that go somewhere: its fixed battles, its test waters and its proving ground.
class DebugLevelsJourney : public IslandTest {
protected:
    // Looks only at entities that have ZoneObjectStats. The player's ship is not among the allies,
    // since most battles in the table below expect no friends at all.
    static int CountFighters(bool enemies) {
        const auto fighters = Contexts::sharedInstance().game.GetEntities(GameMatcher::ZoneObjectStats);
        return static_cast<int>(std::ranges::count_if(
            fighters, [&](const Ref<GameEntity>& entity) { return enemies ? entity->isEnemy() : entity->isAlly(); }));
    }

    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function that returns void. The console is closed at the end, before the test turns to the
    // game's own panels.
    static void Press(const std::string& className, const std::string& button) {
        auto& console = *DebugConsoleView::Current();
        const auto& tabs = console.Tabs();
        const auto page = std::ranges::find(tabs, className, &DebugConsoleView::Tab::className);
        ASSERT_NE(page, tabs.end());
        console.Open(static_cast<int>(page - tabs.begin()));
        ASSERT_TRUE(console.Press(button)) << button;
        console.Close();
    }

    // Null while the scene has no ship yet, so the tests wait for it to become true before they go
    // on.
    Ref<GameEntity> Ship() { return Get<SceneSystem>().GetPlayerShip(); }
};

TEST_F(DebugLevelsJourney, EachFixedBattleButtonStartsItsBattleWithItsFightersAndItCanBeWon) {
    // Button name, the number of foes and friends that its battle brings, and what the battle's HUD counts.
    struct Battle {
        std::string button;
        int foes;
        int friends;
        // Rows that give three values get this HUD. The rescue and the two boss fights name their
        // own.
        std::string hud = "battleHudSceneObject";
    };
    const Battle battles[] = {
        {"StartSkirmishFlyingBandits", 4, 0},
        {"StartSkirmishSharkRider", 2, 0},
        {"StartSkirmishGhostShip", 3, 0},
        {"StartSkirmishSubmarineTurtle", 2, 0},
        {"StartSkirmishNPCBoss", 4, 0},
        {"StartSkirmishAlliesVsSharks", 1, 2, "rescueHudSceneObject"},
        {"StartSkirmishRamming", 3, 0},
        {"StartSkirmishKraken", 1, 0, "bossHudSceneObject"},
        {"StartSkirmishSpecialEnemy1", 5, 0},
        {"StartSkirmishSpecialEnemy2", 5, 0},
        {"StartSkirmishSpecialEnemy3", 5, 0},
        {"StartSkirmishHealer", 4, 0},
        {"StartSkirmishGhostBoss", 1, 0, "bossHudSceneObject"},
    };
    // Ids are counted off in the order of the table: StartSkirmishFlyingBandits is
    // debug_skirmish_0 and StartSkirmishGhostBoss, the thirteenth row, is debug_skirmish_12.
    // Moving a row or putting one in between makes the later rows look for the wrong battle.
    int number = 0;
    for (const Battle& battle : battles) {
        SCOPED_TRACE(battle.button);
        GoTo(Shallows);
        // The button is pressed only once the ship is in the scene, since changing the level and
        // placing the ship are separate steps.
        player.WaitUntil("the ship", [&] { return static_cast<bool>(Ship()); });
        Press("FunctionalityOptions", battle.button);
        player.WaitFor("skirmish_enter_panel/attackButton");
        const std::string id = "debug_skirmish_" + std::to_string(number++);
        EXPECT_EQ(player.TextOf("nameText"), Localization::Translate(Tables().GetSkirmish(id)->name));
        player.Tap("attackButton");
        // The open HUD alone does not say that the foes have come. The number must match exactly,
        // so a foe too many also keeps this wait from ending.
        player.WaitUntil("the battle", [&] { return IsOpen("skirmish_hud") && CountFighters(true) == battle.foes; });
        EXPECT_EQ(PlayerData()->currentSkirmishLevelId, id);
        EXPECT_EQ(CountFighters(false), battle.friends);
        EXPECT_TRUE(player.Sees("skirmish_hud/" + battle.hud));

        SinkEveryFoe();
        TakeTheSpoils();
        // Winning has to bring the player back to the level he set out from, not just out of the
        // battle.
        player.WaitUntil("back at sea", [&] { return PlayerData()->currentLevelId == Shallows; });
    }
}

TEST_F(DebugLevelsJourney, TheTestZoneTakesANewPlayerToACrowdedSeaOffTheCamp) {
    Press("QAOptions", "LoadZoneTestEnvironment");
    player.WaitUntil("the test zone", [&] {
        return PlayerData()->currentLevelId == "zone_level_performance_test" && static_cast<bool>(Ship());
    });
    // A new player is first brought on as far as the revisited seas.
    EXPECT_GE(Progress()->shipLevel, 5);
    // The three kinds are added up, so the floor of 110 holds for them together, however they are
    // shared out.
    int flotsam = 0;
    for (const char* id : {"zone_crate", "zone_fish", "zone_shipwreck"}) {
        flotsam += static_cast<int>(Get<SceneSystem>().GetAllEntitiesWithObjectId(id).size());
    }
    EXPECT_GE(flotsam, 110);
    EXPECT_FALSE(Get<SceneSystem>().GetAllEntitiesWithObjectId("camp").empty());
}

TEST_F(DebugLevelsJourney, TheCampButtonLeavesTheShipAZoneToSailTo) {
    Press("QAOptions", "LoadCampLevel");
    player.WaitUntil("the camp", [&] { return PlayerData()->currentLevelId == "camp_island_level"; });
    // The camp becomes the current level but not the current zone. The zone's id is kept apart and
    // tells where the ship goes when it leaves, which the next step relies on.
    EXPECT_EQ(PlayerData()->currentZoneLevelId, "zone_level_1");
    GoTo(PlayerData()->currentZoneLevelId);
    player.WaitUntil("the ship at sea", [&] { return static_cast<bool>(Ship()); });
    // Exactly one camp: none would leave the ship no way home, and two would mean that it was
    // placed twice.
    const auto camp = Get<SceneSystem>().GetAllEntitiesWithObjectId("camp");
    ASSERT_EQ(camp.size(), 1U);
}

TEST_F(DebugLevelsJourney, TheProvingGroundHoldsTwoOfEveryObjectThatStandsOnLand) {
    Press("ResourceOptions", "SpawnAllGridObjects");
    player.WaitUntil("the proving ground", [&] { return PlayerData()->currentLevelId == "debug_level"; });
    // The record names the level before all its objects need to stand there, so they get two
    // seconds more.
    player.Wait(2);
    std::vector<std::string> missing;
    // Missing ids are gathered instead of failing at the first, so one run names them all. Empty
    // rows are passed over, and so are objects whose positionOnTypeCells has no "grid". An object
    // that stands there once counts as missing, just like one that is absent.
    for (const Ref<GridObjectData>& row : Tables().CombinedGridObjectData()) {
        if (row && Lists::Contains(row->positionOnTypeCells, "grid") &&
            Get<SceneSystem>().GetAllEntitiesWithObjectId(row->objectId).size() < 2) {
            missing.push_back(row->objectId);
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace brinehold
