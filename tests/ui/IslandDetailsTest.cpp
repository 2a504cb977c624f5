/*
 * Opens the island details panel, fills it for one island and reads back the travel button and the
 * resource icons. The helpers fetch the presenter anew on each call, so they work on a panel that
 * is already open and after a reload. Save records are changed before the panel is filled, so that
 * the change is there when its contents are worked out.
 */
#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/render/Sprite.h"
#include "platform/render/Sprites.h"
#include "support/GameTest.h"
#include "ui/gui/GUIService.h"
#include "ui/island_details/IslandPanelViewPresenter.h"
#include "ui/panel_ids/island_details_panel.h"

namespace brinehold {

namespace {

class IslandDetailsTest : public GameTest {
protected:
    Handle<IslandPanelViewPresenter> Open() {
        return Get<GUIService>().OpenPanelView<IslandPanelViewPresenter>(Constants::PANEL_ID_ISLAND_DETAILS_PANEL);
    }

    std::string OfferFor(const std::string& islandId) {
        Open()->SetData(Constants::MAIN_LEVEL_NAME, islandId);
        player.WaitFor("island_details_panel");
        return player.TextOf("travel");
    }

    Handle<IslandResourceViewPresenter> FirstIcon() {
        return Open()->GetNode().GetScriptInChildren<IslandResourceViewPresenter>();
    }

    // Goes by the first icon under the panel, so a check on this sprite tests the order of the
    // icons as well as the picture.
    Ref<Sprite> FirstSprite() { return FirstIcon()->GetNode().Find("iconImage")->GetScript<Image>()->GetSprite(); }
};

TEST_F(IslandDetailsTest, TravelIsFreeForBeginnersAndToOwnIslands) {
    const auto progression = Get<RuntimeProgressionDataService>().GetRuntimeProgressionData();
    EXPECT_EQ(OfferFor("island_0"), "You are here");
    EXPECT_EQ(OfferFor("island_rev_0"), "Travel");
    // At level 10 the trip costs 50, while the camp stays free. A claim lifts the price too, but
    // claimedIslands holds the level id, island_level_rev_0, and the panel is given the island id,
    // island_rev_0.
    progression->pirateLevel = 10;
    EXPECT_EQ(OfferFor("island_rev_0"), "Travel 50");
    EXPECT_EQ(OfferFor(Constants::OBJECT_ID_CAMP), "Travel");
    progression->claimedIslands.push_back("island_level_rev_0");
    EXPECT_EQ(OfferFor("island_rev_0"), "Travel");
}

TEST_F(IslandDetailsTest, TheDepotComesFirstAlsoAfterAnotherIslandAndAReload) {
    Open()->SetDataFromCamp(Constants::MAIN_LEVEL_NAME);
    player.Reload();
    Open()->SetDataFromCamp(Constants::MAIN_LEVEL_NAME);
    OfferFor("island_rev_0");
    EXPECT_EQ(FirstSprite(), Sprites::Get("depot_0"));
}

TEST_F(IslandDetailsTest, AnObjectThatIsNoLongerMadeIsReportedAndLeftOut) {
    const auto island = MakeRef<RuntimeLevelData>(RuntimeLevelData{.levelId = "island_level_rev_0"});
    // The retired object stands first, so an icon left over for it, even a blank one, would take
    // the first place and raise the count above 1.
    for (const std::string id : {"retired_object", "depot_0"}) {
        island->runtimeGridObjects.push_back(MakeRef<RuntimeGridObjectData>(RuntimeGridObjectData{.id = id}));
    }
    Get<RuntimeLevelDataService>().SaveRuntimeLevelData("island_level_rev_0", island);

    OfferFor("island_rev_0");
    EXPECT_EQ(reports.Take("No GridObjectData for retired_object"), 1);
    EXPECT_EQ(FirstSprite(), Sprites::Get("depot_0"));
    EXPECT_EQ(Open()->GetNode().GetScriptsInChildren<IslandResourceViewPresenter>().size(), 1u);
}

TEST_F(IslandDetailsTest, AnIconTurnsIntoItsOutputWhenItsTimeIsUp) {
    OfferFor("island_rev_0");
    // After 1.5 of the 3 seconds about 1.5 remain and the label reads 01s, in whole seconds. After
    // 3.5 the time is over: the label is empty and the second sprite has replaced the first.
    FirstIcon()->SetData(3, Sprites::Get("wood_raw_harvested_0"), Sprites::Get("wood_raw_0"));
    player.Wait(1.5);
    EXPECT_EQ(player.TextOf(Handle<Node>(&FirstIcon()->GetNode())), "01s");
    player.Wait(2);
    EXPECT_EQ(player.TextOf(Handle<Node>(&FirstIcon()->GetNode())), "");
    EXPECT_EQ(FirstSprite(), Sprites::Get("wood_raw_0"));
}

}  // namespace

}  // namespace brinehold
