#include "app/base/messages/IMessageBrokerService.h"
#include "app/base/messages/TutorialMessages.h"
#include "commands/logic/IGameServices.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/progression/PirateLevelData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/ObjectComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Service.h"
#include "platform/async/Time.h"
#include "platform/core/Lists.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/Widgets.h"
#include "progression/tutorial/TutorialService.h"
#include "support/IslandTest.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

constexpr char Content[] = "hints_hud/canvas/content";
constexpr char Close[] = "hints_hud/canvas/content/closeButton";
constexpr char Card[] = "locked_object_context_hud";

/// A new player ashore on the first island, where Pip gives tips.
class HintsHudTest : public IslandTest {
protected:
    /// Waits until the bubble has typed the whole hint.
    void WaitForHint(const std::string& hintId) {
        const std::string text = Localization::Translate("Hint/" + hintId);
        player.WaitUntil("the hint " + hintId, [&] { return player.Sees(Content) && player.TextOf(Content) == text; });
    }

    void SetPirateLevel(int level) {
        Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = level;
    }

    void Publish(bool enabled) {
        Get<IGameServices>().MessageBrokerService().Publish(HintsTutorialEvent{.IsEnabled = enabled});
    }
};

// Pip typed his tip out anew every few seconds, whatever the player did, and told of palms on an island without any.
TEST_F(HintsHudTest, EachTipIsToldOnceAndOnlyWhereWhatItIsAboutStands) {
    WaitForHint("merging");
    SetPirateLevel(2);
    WaitForHint("chest");
    // Castaway Cay has chests but no palms: once the chest tip is read, Pip falls silent.
    const std::string chestTip = Localization::Translate("Hint/chest");
    for (int look = 0; look < 30; ++look) {
        player.Wait(0.5);
        if (player.Sees(Content)) {
            ASSERT_EQ(player.TextOf(Content), chestTip) << "after " << 0.5 * (look + 1) << " s";
        }
    }
    EXPECT_FALSE(player.Sees(Content));

    Put("wood_raw_1", 3, 3);
    WaitForHint("wood_raw");
}

// Pip told a captain with no armour how armour works against its own kind of weapon.
TEST_F(HintsHudTest, TheArmourTipWaitsForAPieceOfArmour) {
    SetPirateLevel(5);
    // The level's other tip comes first; waved away, it leaves the armour tip next in line.
    WaitForHint("deck_cargo");
    player.Tap(Close);
    const std::string armourTip = "Armour is twice as good against its own kind of weapon.";
    for (int look = 0; look < 16; ++look) {
        player.Wait(0.5);
        ASSERT_FALSE(player.Sees(Content) && player.TextOf(Content) == armourTip)
            << "after " << 0.5 * (look + 1) << " s";
    }
    Put("resist_0_rarity_0", 3, 3);
    player.WaitUntil("the armour tip", [&] { return player.Sees(Content) && player.TextOf(Content) == armourTip; });
}

// Pip told a new captain to merge for the whole opening, long after the first merge.
TEST_F(HintsHudTest, TheMergeTipEndsWithTheFirstPirateLevel) {
    for (int level = 1; level < Get<DataProviderSystem>().GetMaxPirateLevel(); ++level) {
        EXPECT_FALSE(Lists::Contains(Get<DataProviderSystem>().GetPirateLevelData(level)->hints, "merging"))
            << "at level " << level;
    }
}

TEST_F(HintsHudTest, AHintWavedAwayMakesRoomForTheNextAndTheTutorialSilencesThemAll) {
    Put("wood_raw_1", 3, 3);
    SetPirateLevel(2);
    WaitForHint("chest");
    player.Tap(Close);
    EXPECT_FALSE(player.Sees(Content));
    WaitForHint("wood_raw");

    Publish(false);
    player.WaitUntilGone("hints_hud/canvas");
    Publish(true);
    player.WaitFor(Content);
}

// The tip lay over the Tasks screen, the level-up and Marlow's words.
TEST_F(HintsHudTest, PipKeepsQuietUnderAScreenAnOverlayAndMarlowsWords) {
    WaitForHint("merging");
    for (const char* panel : {"quest_panel", "pirate_levelUp_dialog"}) {
        Get<GUIService>().OpenPanelView(panel);
        player.WaitUntilGone(Content);
        Get<GUIService>().ClosePanelView(panel);
        player.WaitFor(Content);
    }

    ASSERT_TRUE(Get<TutorialService>().TryLoadTutorial("start_chapter_G"));
    player.WaitFor("interactiveDialog");
    EXPECT_FALSE(player.Sees(Content));
    player.Wait(0.6);
    player.Tap(Vector2(960, 700));
    player.WaitUntilGone("interactiveDialog");
    player.WaitFor(Content);
}

// "Tap a palm and a wor..." went from sight as something came over it, typed on and rested unseen, and was gone or
// half over by the time the bubble was back. A tip that is cut short starts again from its first letter, and stands
// whole for its time in view.
TEST_F(HintsHudTest, ATipCutShortComesBackFromItsFirstLetterAndStandsWholeForItsTime) {
    WaitForHint("merging");
    SetPirateLevel(1);
    const std::string tip = Localization::Translate("Hint/chest");
    player.WaitUntil("the next tip under way", [&] {
        const std::string shown = player.Sees(Content) ? player.TextOf(Content) : "";
        return !shown.empty() && shown.size() < tip.size() / 2 && tip.starts_with(shown);
    });
    Get<GUIService>().OpenPanelView("quest_panel");
    player.WaitUntilGone(Content);
    player.Wait(2);
    Get<GUIService>().ClosePanelView("quest_panel");
    player.WaitFor(Content);
    EXPECT_LT(player.TextOf(Content).size(), tip.size() / 2) << "back half told: " << player.TextOf(Content);

    player.WaitUntil("the whole tip", [&] { return player.Sees(Content) && player.TextOf(Content) == tip; });
    const double wholeAt = Time::RealTime();
    while (player.Sees(Content) && player.TextOf(Content) == tip && Time::RealTime() - wholeAt < 20) {
        player.Step();
    }
    EXPECT_GE(Time::RealTime() - wholeAt, 3.7) << "stood whole for too short a time";
}

TEST_F(HintsHudTest, PipGivesWayToAFingerUnderHisBubbleAndToWhatAnOpenTaskNames) {
    WaitForHint("merging");
    const Rect bubble = player.RectOf(Content);
    Get<FactoryGUI>().PointFingerToWorldPos(Vector3::Zero, 0);
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees(Content)) << "a finger elsewhere";
    Get<FactoryGUI>().DisablePointerFinger();

    Get<FactoryGUI>().PointFingerToScreenPos(Vector2(1500, 880), 0);
    ASSERT_TRUE(bubble.Contains(Get<FactoryGUI>().PointedAt().at(0)));
    player.WaitUntilGone(Content);
    Get<FactoryGUI>().DisablePointerFinger();
    player.WaitFor(Content);

    // A pile of logs that the open task asks for, panned under the bubble.
    Get<TutorialService>().CompleteAllTutorials();
    auto& record = *Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData();
    record.currentChapters.emplace();
    record.completedChapters = {"chapter_A"};
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_B,Main"});
    const Ref<GameEntity> pile = Put("wood_2", 3, 3);
    const Vector3 at = Get<CameraService>().activeCamera()->WorldToScreenPoint(pile->position());
    const Vector2 sea(200, 300);
    player.Drag(sea, sea + bubble.Center() - at.XY());
    player.WaitUntilGone(Content);
}

// A chest's badge peeked out from under the bubble, and a tap on the bubble went through to it.
TEST_F(HintsHudTest, ABadgeUnderPipsBubbleGivesWayAndATapOnTheBubbleReachesNothingUnderIt) {
    WaitForHint("merging");
    const Rect bubble = player.RectOf(Content);
    // The chest tip comes once the merge tip is told, with the chest's badge under the bubble by then.
    SetPirateLevel(1);
    ClearGrid();
    const Ref<GameEntity> chest = Put("unlocked_tutorial_chest_0", 3, 3);
    const Handle<Node> badge = Get<HUD_Service>().GetHUD(chest)->Container.Get();
    player.WaitFor(badge);
    // Slow drags of the sea, so that the island hardly glides on, until the chest's badge hangs under the bubble.
    const auto offset = [&] {
        return bubble.Center() - Get<CameraService>().activeCamera()->WorldToScreenPoint(chest->HUDPivot()).XY();
    };
    const Vector2 sea(200, 300);
    for (int drag = 0; drag < 4 && offset().Magnitude() > 24; ++drag) {
        player.Drag(sea, sea + offset(), 2);
        player.Wait(1);
    }
    ASSERT_LE(offset().Magnitude(), 24);
    WaitForHint("chest");
    EXPECT_FALSE(player.Sees(badge));
    const Handle<Node> hit = Widgets::HitTest(bubble.Center());
    EXPECT_TRUE(hit && hit->IsChildOf(*Scene::Find("hints_hud")));

    player.Tap(Close);
    player.WaitFor(badge);
}

// The tip lay over the card of a chest on the right of the screen.
TEST_F(HintsHudTest, PipGivesWayToTheCardOfATappedObjectUnderHisBubble) {
    WaitForHint("merging");
    const Rect bubble = player.RectOf(Content);
    ClearGrid();
    const Ref<GameEntity> chest = Put("locked_chest_premium_island", 3, 3);
    const Vector2 sea(1750, 450);
    Tap(chest);
    player.WaitFor(Card);
    ASSERT_TRUE(player.RectOf(Card).Overlaps(bubble));
    player.WaitUntilGone(Content);
    player.Tap(sea);
    player.WaitUntilGone(Card);
    player.WaitFor(Content);

    // The chest panned to the left, where its card comes up beside the bubble.
    player.Drag(sea, sea - Vector2(400, 0));
    Tap(chest);
    player.WaitFor(Card);
    ASSERT_FALSE(player.RectOf(Card).Overlaps(bubble));
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees(Content));
}

// A chest's tall card, which the camera's framing leaves no room for over the chest under the bars, steps off the
// chest; of its two sides it takes the one that leaves Pip's words to be read too.
TEST_F(HintsHudTest, ACardThatStepsOffItsChestTakesTheSideThatLeavesPipsWordsShowing) {
    WaitForHint("merging");
    const Rect bubble = player.RectOf(Content);
    ClearGrid();
    const Ref<GameEntity> chest = Put("locked_daily_chest", 3, 3);
    chest->timedCommand().enabled = true;
    chest->timedCommand().remainingTime = 1800;
    Tap(chest);
    player.WaitFor("timed_locked_chest_expanded_hud");
    player.Wait(1);
    const Rect card = player.RectOf("timed_locked_chest_expanded_hud/Container");
    const Rect drawn = HUD_Service::DrawnRect(*chest, *Get<CameraService>().activeCamera());
    EXPECT_FALSE(card.Overlaps(drawn)) << "the card lies on its chest";
    EXPECT_FALSE(card.Overlaps(bubble)) << "the card lies under Pip's words";
    EXPECT_TRUE(player.Sees(Content));
}

}  // namespace
}  // namespace brinehold
