#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/dispatch/CommandSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/progression/ChapterData.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimePlayerMessageData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/save/RuntimeTaskData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/TaskEvents.h"
#include "data/store/DatabaseService.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "island/grid/SceneSystem.h"
#include "island/loading/LevelLoaderSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widgets.h"
#include "progression/quests/QuestsTaskComponentViewPresenter.h"
#include "progression/quests/TaskComponentViewPresenter.h"
#include "progression/tutorial/TutorialService.h"
#include "support/GameTest.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

/// The first chapter, started by its command as the opening tutorial would, with the rewards it rolled replaced by
/// a known list.
class QuestScreenTest : public GameTest {
protected:
    QuestScreenTest() {
        Get<TutorialService>().CompleteAllTutorials();
        Get<CommandSystem>().Execute(nullptr, "start_chapter_A", Ref<GameEntity>());
        Chapter()->rewards = {{.objectId = "sc", .amount = 50},
                              {.objectId = "hc", .amount = 5},
                              {.objectId = "plans", .amount = 2},
                              {.objectId = "wood_3", .amount = 1},
                              {.objectId = "rope_2", .amount = 2}};
    }

    Ref<RuntimeChapterData> Chapter() {
        return Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData()->currentChapters->at(
            ChapterThreadType::Main);
    }
    RuntimeCurrencyData& Purse() { return *Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData(); }
    void Open() {
        player.Tap("open_chapter_panel");
        player.WaitFor("questCollectRoot/questCollectButton", 5);
    }
};

TEST_F(QuestScreenTest, TheRowShowsWhatTheChapterPaysAndCollectingPaysItOnceAndMailsTheGoods) {
    player.Tap("open_chapter_panel");
    player.WaitFor("questDesc");
    EXPECT_EQ(player.TextOf("questTitle"), "Off the Rock");
    EXPECT_EQ(player.TextOf("progressText"), "0/1");
    EXPECT_FALSE(player.Sees("questCollectButton"));
    EXPECT_EQ(player.TextOf("rewardHolder/template_quest_special_reward_item[0]/amountText"), "2")
        << "goods come first, the last one first";
    EXPECT_EQ(player.TextOf("rewardHolder/template_quest_special_reward_item[1]/amountText"), "1");
    player.Tap("closeButton");
    player.WaitUntilGone("quest_panel");
    EXPECT_TRUE(Chapter()->seen);

    TaskEvents::Dispatch(TaskType::ReachShipLevel, 1);
    ASSERT_TRUE(Chapter()->completed);
    const int gold = Purse().softCurrency;
    const int gems = Purse().hardCurrency;
    Open();
    player.Tap("questCollectButton");

    EXPECT_EQ(Purse().softCurrency, gold + 50);
    EXPECT_EQ(Purse().hardCurrency, gems + 5) << "plans are not paid here";
    const auto& letters = Get<MailBoxSystem>().GetMessageData();
    ASSERT_FALSE(letters.empty());
    const Ref<RuntimePlayerMessageData> letter = letters.back();
    EXPECT_EQ(letter->templateId, "storyQuestReward");
    ASSERT_EQ(letter->payload.size(), 2u) << "the goods that the row showed, not a new roll";
    EXPECT_EQ(letter->payload.at(0).gridObjectId, "wood_3");
    EXPECT_EQ(letter->payload.at(1).quantity, 2);

    // A kill right after collecting must not bring the reward back.
    player.Kill();
    player.Start();
    player.WaitUntilStarted();
    EXPECT_EQ(Purse().softCurrency, gold + 50);
    EXPECT_TRUE(Lists::Contains(Get<RuntimeChaptersProgressionDataService>().GetCompletedChapters(), "chapter_A"));
}

// Each start reports every running task once, and the toasts' memory of what they had shown began empty: after a
// restart the old tasks came up marked "New" again.
TEST_F(QuestScreenTest, ATasksToastIsNewOnlyInTheRunInWhichItsTaskBegan) {
    player.WaitFor("level_hud/notificationText", 5);
    EXPECT_EQ(player.TextOf("level_hud/notificationText"), "Feed wood to your raft");
    EXPECT_TRUE(player.Sees("level_hud/newQuestTag"));
    player.WaitUntilGone("level_hud/notificationText", 10);
    Get<DatabaseService>().Flush();

    player.Restart();
    player.WaitFor("level_hud/notificationText", 10);
    EXPECT_EQ(player.TextOf("level_hud/notificationText"), "Feed wood to your raft");
    EXPECT_FALSE(player.Sees("level_hud/newQuestTag"));
}

// A chapter looked at in the tasks wore "New" again after a restart, though nothing else of the save was lost.
TEST_F(QuestScreenTest, AChapterSeenInTheTasksIsNotNewAfterTheGameIsClosedOrKilled) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "closed");
        Chapter()->seen = false;
        Get<DatabaseService>().Flush();
        player.Tap("open_chapter_panel");
        player.WaitFor("questDesc");
        player.Tap("closeButton");
        player.WaitUntilGone("quest_panel");
        if (killed) {
            player.Kill();
            player.Start();
            player.WaitUntilStarted();
        } else {
            player.Restart();
        }
        EXPECT_TRUE(Chapter()->seen);
        player.Tap("open_chapter_panel");
        player.WaitFor("questDesc");
        EXPECT_FALSE(player.Sees("newState"));
        player.Tap("closeButton");
        player.WaitUntilGone("quest_panel");
    }
}

// Words that named what the screen did not show: "the banner" for a fog's round sign, a gun "in that other chest"
// that may already lie on the beach, the yard's fog told of at the Salty Dog without a word of going home, a count of
// 20 of nothing, a Skip beside Continue that did not say what it skips, a "Salvage" button that reads otherwise, the
// hold placed by an island that the chart may not name yet, and a skull mark sought on a chart whose cloud still
// hides it.
TEST_F(QuestScreenTest, TheStorysWordsNameWhatThePlayerSees) {
    const struct {
        const char* term;
        const char* says;
        const char* saysNot;
    } cases[] = {
        {"Tasks/lift_market_fog_tip", "the round sign marked 3", "banner"},
        {"Tutorial/start_chapter_camp_11", "round sign", "banner"},
        {"Tutorial/start_chapter_C0", "in a chest on the beach", "that other chest"},
        {"Tutorial/start_chapter_C0", "Wren", "gun on the beach"},
        // Nothing on Gull Rock answers for its gulls.
        {"Tutorial/complete_chapter_wren_00", "leads to Gull Rock", "what's so funny"},
        // The sloop may sail before the raid or after it; the raiders' crates count only once Flotsam has opened.
        {"Tutorial/complete_chapter_G0", "once the Tasks ask for flotsam", "the dinghy has no room"},
        // Nobody in the tavern sleeps in the soup.
        {"Tutorial/start_chapter_camp_50", "Tap one", "asleep"},
        {"Tutorial/start_chapter_camp_61", "the round sign marked 4", "that fog there"},
        {"Tutorial/start_chapter_tobias_21", "goods you can spare", "Put it on"},
        // The guns are the yard's pay, in a letter that says so: one for the sloop's free ring and one to break up,
        // so that the raids ahead are not fought with a single gun.
        {"Tutorial/start_chapter_camp_70", "pay came by gull", "gulls dropped"},
        {"Tutorial/start_chapter_camp_71", "Put the old cannon on the mat", "the spare"},
        {"Tutorial/start_chapter_camp_71", "comes off the deck under Crew, Guns", ""},
        {"Tasks/salvage_a_gun", "Break up a gun", "spare"},
        {"Tasks/salvage_a_gun_tip", "Keep the harpoon gun", "the spare"},
        {"Tutorial/start_chapter_camp_60", "Back at Brinehold", "that fog sit"},
        {"Tutorial/start_chapter_camp_61", "Camp takes you home", "banner"},
        {"Tasks/lift_yard_fog_tip", "Back in port", "banner"},
        {"Tasks/sail_out", "Sail 20 sea miles", ""},
        {"Upgrade/Skip", "Skip animation", ""},
        // The hold's chapter may open before Cotton Beach is charted, and the chart names no island unvisited.
        {"Tasks/storm_harpoon_hold_tip", "east of the Salty Dog", "Cotton Beach"},
        // The chart shows no skull over the middle waters until their fog is lifted: only a cloud with Sail in.
        {"Tutorial/start_chapter_odessa_11", "tap Sail in", "under the skull"},
        {"Tasks/win_the_harpoon_raid_tip", "tap Sail in", ""},
        // Told as the hold falls, at sea, where the HUD has no Battle.
        {"Tutorial/start_chapter_odessa_31", "At sea, tap Moor first", "In port, tap Battle"},
        // The fog east of the port hides a house with a flag; the tower is under the sign to the north-east.
        {"Tutorial/start_chapter_odessa_41", "north-east of the port. Tap the round sign marked 6", "in the east"},
        {"Tasks/lift_the_tower_fog_tip", "the round sign marked 6, on the fog in the north-east", "in the east"},
        // A tap on the fog says what the colours of its signs mean.
        {"GridObjectsDescription/camp_cloud_3_UI", "a green one lifts next, a blue one may lift too", ""},
    };
    for (const auto& words : cases) {
        const std::string text = Localization::Translate(words.term);
        EXPECT_TRUE(Strings::Contains(text, words.says)) << words.term << ": " << text;
        EXPECT_TRUE(!*words.saysNot || !Strings::Contains(text, words.saysNot)) << words.term << ": " << text;
    }
    // Words that name a button name it as the button reads.
    const std::string scrapButton = "\"" + Localization::Translate("Merchants/Salvage") + "\"";
    for (const char* term : {"Tutorial/start_chapter_camp_71", "Tasks/salvage_a_gun_tip"}) {
        EXPECT_TRUE(Strings::Contains(Localization::Translate(term), "tap " + scrapButton)) << term;
    }
}

// A bare stopwatch stood beside a chapter once it had been seen, and nothing said what it meant.
TEST_F(QuestScreenTest, AChapterUnderWaySaysSoInWordsByItsBarAndItsTitleKeepsItsRoom) {
    player.Tap("open_chapter_panel");
    player.WaitFor("questDesc");
    EXPECT_FALSE(player.Sees("inProgressState")) << "a new chapter wears its New badge";
    player.Tap("closeButton");
    player.WaitUntilGone("quest_panel");
    player.Tap("open_chapter_panel");
    player.WaitFor("inProgressState", 5);
    EXPECT_EQ(player.TextOf("inProgressState"), "Under way");
    // The words leave room for the longest title of the story.
    const Handle<Node> title =
        Get<GUIService>().GetPanelView<GUIPanelView>("quest_panel")->GetNode().FindDescendant("questTitle");
    ASSERT_TRUE(title);
    title->GetScript<Text>()->SetText("Bullies of the Shallows");
    player.Wait(0.2);
    EXPECT_FALSE(title->GetScript<Text>()->CutShort());
}

// With three chapters running, the Tasks showed the third row cut at the list's foot, its bar half hidden, until the
// list was scrolled. The list is tall enough for three rows whole in every window.
TEST_F(QuestScreenTest, ThreeRunningChaptersShowWholeWithoutScrolling) {
    Get<RuntimeProgressionDataService>().GetRuntimeProgressionData()->pirateLevel = 5;
    for (const char* chapter : {"chapter_odessa_1,Two", "chapter_tobias_4,Three"}) {
        Get<CommandSystem>().Execute(
            {}, MakeRef<CommandData>(CommandData{.type = "INITIALISE_CHAPTER", .output = chapter}), Ref<GameEntity>());
    }
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        player.Wait(0.3);
        player.Tap("open_chapter_panel");
        player.WaitFor("quest_panel/closeButton", 5);
        player.Wait(0.5);
        const Rect list = player.RectOf("quest_panel/content");
        const auto rows = Get<GUIService>()
                              .GetPanelView<GUIPanelView>("quest_panel")
                              ->GetNode()
                              .GetScriptsInChildren<QuestsTaskComponentViewPresenter>();
        int whole = 0;
        for (const Handle<QuestsTaskComponentViewPresenter>& row : rows) {
            if (!row->GetNode().ActiveInHierarchy()) {
                continue;
            }
            const Rect drawn = Widgets::OutlineOf(row->GetNode()).drawn;
            EXPECT_EQ(drawn.Intersection(list), drawn) << "a row at " << drawn.y << " to " << drawn.YMax()
                                                       << " past the list's " << list.y << " to " << list.YMax();
            ++whole;
        }
        EXPECT_EQ(whole, 3);
        if (std::getenv("QUEST_SHOTS")) {
            player.Shot(std::string(std::getenv("QUEST_SHOTS")) + "/three_rows_" + std::to_string(width) + ".png");
        }
        player.Tap("quest_panel/closeButton");
        player.WaitUntilGone("quest_panel", 5);
    }
    Screen::Resize(1920, 1080);
}

// The row lies in a list that clips what leaves it, so a tip placed outside the row showed only its tail.
TEST_F(QuestScreenTest, TheInfoButtonShowsTheWholeTipBesideItAndASecondTapPutsItAway) {
    player.Tap("open_chapter_panel");
    player.WaitFor("toolTipButton", 5);
    EXPECT_FALSE(player.Sees("toolTipDescription"));
    player.Tap("toolTipButton");
    player.WaitFor("toolTipDescription", 5);
    EXPECT_EQ(player.TextOf("toolTipDescription"), "Drag logs onto the raft's mast until its order is filled.");

    const Rect shown = player.RectOf("toolTipParent");
    const Rect laidOut = Get<GUIService>()
                             .GetPanelView<GUIPanelView>("quest_panel")
                             ->GetNode()
                             .FindDescendant("toolTipParent")
                             ->GetScript<RectTransform>()
                             ->WorldRect();
    EXPECT_NEAR(shown.width, laidOut.width, 1) << "nothing of the tip is clipped";
    EXPECT_NEAR(shown.height, laidOut.height, 1);
    const Rect button = player.RectOf("toolTipButton");
    EXPECT_LE(shown.XMax(), button.x + 1) << "the tip stands left of the button, not over it";
    EXPECT_TRUE(shown.y < button.YMax() && button.y < shown.YMax()) << "and level with it";
    EXPECT_FALSE(player.Sees("newState")) << "the tip takes the place of the row's marks";

    player.Tap("toolTipButton");
    player.WaitUntilGone("toolTipDescription", 5);
}

/// Where the Tasks' board lies on the screen.
Rect Board(const Player& player) {
    return player.RectOf("quest_panel/dialogFrame");
}

/// Watches the letter's flight to its end, and returns where it was last seen.
Vector2 WhereTheLetterLands(Player& player) {
    player.WaitFor("floating_mail_fx", 1);
    Vector2 last = player.RectOf("floating_mail_fx").Center();
    while (player.Sees("floating_mail_fx")) {
        last = player.RectOf("floating_mail_fx").Center();
        player.Wait(0.05);
    }
    return last;
}

// The goods went to the mailbox with nothing on the screen to say so: the player found them only much later. Then the
// word that said so rose from the goods and stood on the next chapter's row, which takes the collected one's place, and
// the letter flew to the mailbox behind the board and its shade. The word stands under the board, long enough to be
// read, and the letter flies out to it.
TEST_F(QuestScreenTest, CollectedGoodsSayAtOnceThatTheyWentToTheMailbox) {
    TaskEvents::Dispatch(TaskType::ReachShipLevel, 1);
    Open();
    const Rect goods = player.RectOf("rewardHolder/template_quest_special_reward_item[0]");
    player.Tap("questCollectButton");
    const Target word = Target::Text("Sent to your mailbox on Brinehold");
    player.WaitFor(word, 1);
    player.Wait(0.5);
    const Rect board = Board(player);
    EXPECT_FALSE(player.RectOf(word).Overlaps(board)) << "it covers no row";
    EXPECT_LT(player.RectOf(word).YMax(), goods.y) << "under the goods that it speaks of";
    EXPECT_FALSE(board.Contains(WhereTheLetterLands(player))) << "the letter lands where it is seen";
    player.Wait(1.5);
    EXPECT_TRUE(player.Sees(word)) << "long enough to be read";
    EXPECT_FALSE(player.RectOf(word).Overlaps(Board(player)));
}

// On Brinehold a letter flies from the goods to the mailbox where it stands in view beside the board; where the
// board covers it, to the words under the board instead.
TEST_F(QuestScreenTest, OnBrineholdALetterFliesFromTheGoodsToTheMailboxInView) {
    bool arrived = false;
    Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen("camp_island_level", true, [&] { arrived = true; });
    player.WaitUntil("Brinehold", [&] { return arrived; });
    const Ref<GameEntity> mailbox = Get<MailBoxSystem>().GetMailboxEntity();
    ASSERT_TRUE(mailbox);
    const auto mailboxOnScreen = [&] {
        return Get<CameraService>().activeCamera()->WorldToScreenPoint(mailbox->position()).XY();
    };
    TaskEvents::Dispatch(TaskType::ReachShipLevel, 1);
    Open();
    const Rect board = Board(player);
    player.Tap("quest_panel/closeButton");
    player.WaitUntilGone("quest_panel", 5);

    // Behind the board.
    Get<CameraService>().SetPosition(mailbox->position());
    player.Wait(1);
    ASSERT_TRUE(board.Contains(mailboxOnScreen()));
    Open();
    player.Tap("questCollectButton");
    player.WaitFor(Target::Text("Sent to your mailbox on Brinehold"), 1);
    const Rect word = player.RectOf(Target::Text("Sent to your mailbox on Brinehold"));
    const Vector2 landed = WhereTheLetterLands(player);
    EXPECT_FALSE(board.Contains(landed));
    EXPECT_TRUE(Rect(word.x - 60, word.y - 60, word.width + 120, word.height + 120).Contains(landed))
        << "it lands on the words";
    player.Tap("quest_panel/closeButton");
    player.WaitUntilGone("quest_panel", 5);

    // Beside the board: the camera is moved along the shore until the mailbox stands in view below the board.
    ASSERT_EQ(Chapter()->chapterId, "chapter_B");
    Chapter()->rewards = {{.objectId = "wood_3", .amount = 1}};
    TaskEvents::Dispatch(TaskType::MergeObject, "wood_2");
    bool beside = false;
    for (float step = 1; step < 40 && !beside; ++step) {
        Get<CameraService>().SetPosition(mailbox->position() + Vector3(step, 0, step));
        player.Wait(0.2);
        const Vector2 at = mailboxOnScreen();
        beside = at.y > 40 && at.y < board.y - 40 && at.x > 40 && at.x < Screen::Size().x - 40;
    }
    ASSERT_TRUE(beside) << "no place of the camera shows the mailbox below the board";
    const Vector2 at = mailboxOnScreen();
    Open();
    player.Tap("questCollectButton");
    EXPECT_LT(Vector2::Distance(WhereTheLetterLands(player), at), 60) << "it lands on the mailbox";
}

// A chapter that pays only gold and gems sends no letter, and so says nothing of the mailbox.
TEST_F(QuestScreenTest, CollectingOnlyCoinsSaysNothingOfTheMailbox) {
    Chapter()->rewards = {{.objectId = "sc", .amount = 50}};
    TaskEvents::Dispatch(TaskType::ReachShipLevel, 1);
    const std::size_t letters = Get<MailBoxSystem>().GetMessageData().size();
    Open();
    player.Tap("questCollectButton");
    player.WaitFor(Target::Text("+50"), 1);
    EXPECT_FALSE(player.Sees(Target::Text("Sent to your mailbox on Brinehold")));
    EXPECT_EQ(Get<MailBoxSystem>().GetMessageData().size(), letters);
}

TEST_F(QuestScreenTest, TheCollectedAmountsRiseFromTheirRewardsAndLeaveTheCollectButtonClear) {
    TaskEvents::Dispatch(TaskType::ReachShipLevel, 1);
    Open();
    const Rect button = player.RectOf("questCollectButton");
    player.Tap("questCollectButton");
    for (const char* amount : {"+50", "+5"}) {
        EXPECT_FALSE(player.RectOf(Target::Text(amount)).Overlaps(button)) << amount;
    }
}

// Several chapters are won at sea, where the island's HUD is put away and its tasks button with it.
TEST_F(QuestScreenTest, AtSeaTheTasksButtonShowsATasksProgressAndThatAChapterWaitsToBeCollected) {
    bool arrived = false;
    Get<LevelLoaderSystem>().LoadLevelWithLoadingScreen("zone_level_0_rev", true, [&] { arrived = true; });
    player.WaitUntil("the sea", [&] { return arrived; });
    player.WaitFor("zone_hud/questButton", 10);
    EXPECT_FALSE(player.Sees("zone_hud/allQuestsCompleteNotch"));

    TaskEvents::Dispatch(TaskType::ReachShipLevel, 1);
    ASSERT_TRUE(Chapter()->completed);
    player.WaitFor("zone_hud/notificationText", 5);
    EXPECT_EQ(player.TextOf("zone_hud/notificationText"), "Feed wood to your raft");
    EXPECT_EQ(player.TextOf("zone_hud/progressText"), "1 / 1");
    EXPECT_TRUE(player.Sees("zone_hud/allQuestsCompleteNotch"));
    player.WaitUntilGone("zone_hud/notificationText", 10);
    EXPECT_TRUE(player.Sees("zone_hud/allQuestsCompleteNotch")) << "the mark stays until the chapter is collected";

    player.Tap("zone_hud/questButton");
    player.WaitFor("questCollectButton", 5);
    player.Tap("questCollectButton");
    player.Tap("closeButton");
    player.WaitUntilGone("quest_panel");
    EXPECT_FALSE(player.Sees("zone_hud/allQuestsCompleteNotch"));
}

TEST_F(QuestScreenTest, OnTheIslandATasksToastHangsClearOfTheMooredShipAndOpensTheTasks) {
    TaskEvents::Dispatch(TaskType::ReachShipLevel, 1);
    player.WaitFor("level_hud/notificationText", 5);
    player.Wait(0.5);
    const Rect toast = player.RectOf("level_hud/notificationButton");
    const Ref<GameEntity> ship = Get<SceneSystem>().GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
    ASSERT_TRUE(ship);
    const Handle<Camera> camera = Get<CameraService>().activeCamera();
    // From the keel up the mast, and on up to the marks that hang over her, such as the badge of her next hull.
    for (float along = 0; along <= 1.5f; along += 0.1f) {
        const Vector3 point =
            camera->WorldToScreenPoint(Vector3::LerpUnclamped(ship->position(), ship->HUDPivot(), along));
        EXPECT_FALSE(toast.Contains({point.x, point.y})) << along;
    }
    player.Tap("level_hud/notificationButton");
    player.WaitFor("questCollectButton", 5);
}

// The toast had room for one line of 28 points, so "Lift the fog by the market" showed as "Lift the fog by the mar...":
// every task of the story is shown whole in it.
TEST_F(QuestScreenTest, ATasksToastShowsTheWholeTitleOfEveryTaskOfTheStory) {
    player.WaitFor("level_hud/notificationText", 5);
    const Handle<Text> label = Get<GUIService>()
                                   .GetPanelView<GUIPanelView>("level_hud")
                                   ->GetNode()
                                   .FindDescendant("notificationText")
                                   ->GetScript<Text>();
    ASSERT_TRUE(label);
    int checked = 0;
    for (const Ref<ChapterData>& chapter : Get<DataProviderSystem>().GetChaptersData()) {
        for (const std::string& taskId : chapter->tasks) {
            const Ref<TaskData> task = Get<DataProviderSystem>().GetTaskData(taskId);
            ASSERT_TRUE(task) << taskId;
            const std::string title = Localization::Translate(task->title);
            label->SetText(title);
            player.Wait(0.05);
            EXPECT_FALSE(label->CutShort()) << title;
            const std::vector<std::string> lines = label->ShownLines();
            EXPECT_TRUE(lines.size() == 1 || Strings::Trim(lines.back()).find(' ') != std::string::npos)
                << title << ": a word alone on its last line";
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

TEST_F(QuestScreenTest, ATaskCardShowsItsLockOrThatItIsDone) {
    const Handle<Node> parent = &Get<GUIService>().GetPanelView<GUIPanelView>("level_hud")->GetNode();
    const auto card = GameUtils::CreateComponent(Get<DataProviderSystem>(), "template_task_container", parent)
                          ->GetScript<TaskComponentViewPresenter>();
    const Ref<TaskData> task = Get<DataProviderSystem>().GetTaskData("sail_out");
    const Ref<RuntimeTaskData> record = MakeRef<RuntimeTaskData>();
    record->currentProgress = 7.9f;
    struct Case {
        bool completed, byLevel, byTasks;
        const char* shown;
    };
    for (const Case& each : {Case{false, false, false, "unlockedStateSceneObject"},
                             Case{false, true, true, "piratePowerLockedStateSceneObject"},
                             Case{false, false, true, "otherTasksLockedStateSceneObject"},
                             Case{true, true, false, "completeStateSceneObject"}}) {
        record->completed = each.completed;
        card->Setup(record, task, nullptr, each.byLevel, each.byTasks);
        for (const char* look : {"unlockedStateSceneObject", "piratePowerLockedStateSceneObject",
                                 "otherTasksLockedStateSceneObject", "completeStateSceneObject"}) {
            EXPECT_EQ(card->GetNode().FindDescendant(look)->ActiveSelf(), std::string(look) == each.shown) << look;
        }
    }
    EXPECT_EQ(card->GetNode().FindDescendant("progressAmountText")->GetScript<Text>()->GetText(), "7/20");
    card->SetActive(false);
}

TEST_F(QuestScreenTest, AChapterSavedWithoutItsTaskIsReportedAndItsRowLeftEmpty) {
    Chapter()->runtimeTaskData.clear();
    Get<DatabaseService>().Flush();
    player.Restart();
    ASSERT_TRUE(Chapter()->runtimeTaskData.empty());
    Chapter()->completed = true;

    player.Tap("open_chapter_panel");
    player.WaitFor("quest_panel/template_quest_component", 5);

    EXPECT_EQ(reports.Take("[QuestSystem] Task ID was null or empty"), 1);
    EXPECT_FALSE(player.Sees("quest_panel/emptyText"));
    EXPECT_EQ(player.TextOf("questTitle"), "");
    EXPECT_EQ(player.TextOf("progressText"), "");
    for (const char* part : {"questCollectRoot", "newState", "inProgressState", "completedState"}) {
        EXPECT_FALSE(player.Sees(part)) << part;
    }
}

TEST_F(QuestScreenTest, WithNoRowLeftItNamesTheLevelOfTheNextChapterOrSaysTheWorkIsDone) {
    auto& record = *Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData();
    record.currentChapters->clear();
    // A chapter that waits on another thread's rather than on renown names no level.
    record.chaptersWaitingToStart = {"chapter_odessa_14", "chapter_late_7", "chapter_A"};
    player.Tap("open_chapter_panel");
    player.WaitFor("quest_panel/emptyText", 5);
    EXPECT_EQ(player.TextOf("quest_panel/emptyText"),
              "Your next chapter opens at captain level 8. Sink raiders and fill orders!");
    player.Tap("closeButton");
    player.WaitUntilGone("quest_panel");

    record.chaptersWaitingToStart.clear();
    player.Tap("open_chapter_panel");
    player.WaitFor("quest_panel/emptyText", 5);
    EXPECT_EQ(player.TextOf("quest_panel/emptyText"), "Nothing to do. Enjoy the sea breeze!");
}

}  // namespace

}  // namespace brinehold
