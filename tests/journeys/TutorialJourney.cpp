#include <algorithm>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/base/constants/EventIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeCurrencyData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Object.h"
#include "entities/hud/HUD_Service.h"
#include "entities/views/FingerSlide.h"
#include "island/grid/SceneSystem.h"
#include "island/mail/MailBoxSystem.h"
#include "platform/async/FrameLoop.h"
#include "platform/async/Time.h"
#include "platform/core/Application.h"
#include "platform/core/Lists.h"
#include "platform/render/Screen.h"
#include "platform/render/world/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Widgets.h"
#include "progression/tutorial/ActiveTutorial.h"
#include "progression/tutorial/TutorialService.h"
#include "support/EventRecorder.h"
#include "support/Fingers.h"
#include "support/IslandTest.h"
#include "support/WordsOverTheHand.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

/// A new player, who watches the story and then does only what the tutorial shows.
class TutorialJourney : public IslandTest {
protected:
    TutorialJourney() : IslandTest({.watchesIntro = true}) {}

    void WatchTheStory() {
        for (int scene = 0; scene < 4 && player.Sees("intro_tutorial_panel"); ++scene) {
            player.WaitFor("tapToContinue");
            player.Tap("tap_to_continue");
        }
        player.WaitUntilGone("intro_tutorial_panel");
    }

    /// Waits for the bubble, and taps anywhere when it asks for that.
    void ReadTheBubble(const std::string& bubble) {
        player.WaitFor(bubble);
        if (bubble == "interactiveDialog") {
            player.Wait(0.6);
            // A level-up told over the words takes the first tap, as it does the player's.
            if (player.Sees(std::string(LevelUp) + "/closeButton")) {
                player.Tap(std::string(LevelUp) + "/closeButton");
                player.WaitUntilGone(LevelUp);
            }
            player.Tap(Vector2(960, 700));
        }
    }

    void MergeWhatTheFingerShows() {
        player.WaitFor("finger_slider");
        const auto logs = Get<SceneSystem>().GetAllEntitiesWithObjectId("wood_0");
        ASSERT_GE(logs.size(), 2u);
        Drag(logs.at(0), logs.at(1));
    }

    void FeedTheRaftUntilItSails(bool followsFinger = true) {
        // The finger carries the logs to the raft's mast, where she takes them.
        if (followsFinger) {
            player.WaitFor("finger_slider");
        }
        for (int drag = 0; drag < 6 && Find("ship_0"); ++drag) {
            const Ref<GameEntity> log = Find("wood_1") ? Find("wood_1") : Find("wood_0");
            ASSERT_TRUE(log);
            Drag(log, Find("ship_0"));
        }
        ASSERT_TRUE(Find("ship_1"));
    }

    /// From the opening to the Tasks screen opened where the finger shows, the first chapter ready to collect.
    void FollowTheFingerIntoTheTasks() {
        ReadTheBubble("interactiveDialog");
        MergeWhatTheFingerShows();
        FeedTheRaftUntilItSails();
        player.WaitFor("finger_pointer");
        player.Tap("open_chapter_panel");
        player.WaitFor("questCollectButton");
    }

    /// Collects the chapter that the Tasks show and reads Marlow's words that come with it to their end.
    void CollectAndReadMarlowsWords() {
        player.Tap("questCollectButton");
        ReadTheBubble("interactiveDialog");
        player.WaitUntil("the tutorial's end", [&] { return !Active(); });
    }

    /// The log that the sliding finger lands on, or none when it lands where no log lies.
    Ref<GameEntity> LogUnderTheFinger() {
        const Vector2 start = Scene::Find("finger_slider")->GetScript<FingerSlide>()->Points().at(0);
        for (const Ref<GameEntity>& log : Get<SceneSystem>().GetAllEntitiesWithObjectId("wood_0")) {
            const Vector3 at = Get<CameraService>().activeCamera()->WorldToScreenPoint(log->position());
            if (Vector2::Distance({at.x, at.y}, start) < 8) {
                return log;
            }
        }
        return nullptr;
    }

    Ref<RuntimeChapterData> Main() {
        const auto& chapters =
            Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData()->currentChapters;
        return chapters && chapters->contains(ChapterThreadType::Main) ? chapters->at(ChapterThreadType::Main)
                                                                       : nullptr;
    }

    bool Active() { return Get<TutorialService>().IsTutorialActive(); }

    /// Pip's tips, which must not talk over Marlow.
    static constexpr char Hint[] = "hints_hud/canvas/content";

    static constexpr char LevelUp[] = "pirate_levelUp_dialog";

    void FinishTheSecondChapter();
    void CollectAndFollowTheNextChaptersWords();

    /// Plays frame by frame until `condition` holds, and fails on any frame that shows `unwanted`.
    void WaitWithout(const std::string& unwanted, const std::string& what, const std::function<bool()>& condition) {
        player.WaitUntil(what, [&] {
            EXPECT_FALSE(player.Sees(unwanted)) << unwanted << " shows while waiting for " << what;
            return player.Sees(unwanted) || condition();
        });
    }

    void WaitWithoutTips(const std::string& what, const std::function<bool()>& condition) {
        WaitWithout(Hint, what, condition);
    }

    /// From now on, notes every frame on which a finger's hand is drawn over Marlow's words.
    void WatchMarlowsWords() {
        Slot<FrameLoop>().On(FramePhase::EndOfFrame, this, [this] {
            std::vector<Rect> hands;
            std::vector<Rect> words;
            const Handle<Node> fingers[] = {Scene::Find("finger_pointer"), Scene::Find("finger_slider")};
            const Handle<Node> bubbles[] = {Scene::Find("interactiveDialog"), Scene::Find("informationDialog")};
            const auto under = [](const VisibleWidget& widget, std::span<const Handle<Node>> roots) {
                return std::ranges::any_of(
                    roots, [&](const Handle<Node>& root) { return root && widget.node->IsChildOf(*root); });
            };
            for (const VisibleWidget& widget : Widgets::Visible()) {
                if (widget.sprite == "icon_hand" && under(widget, fingers)) {
                    hands.push_back(widget.rect);
                } else if (!widget.text.empty() && under(widget, bubbles)) {
                    words.push_back(widget.rect);
                }
            }
            for (const Rect& hand : hands) {
                for (const Rect& said : words) {
                    if (hand.Overlaps(said) && hiddenWords++ == 0) {
                        const Ref<ActiveTutorial>& running = Get<TutorialService>().activeTut;
                        const Ref<TutorialStep> step = running ? running->CurrentStep() : nullptr;
                        firstHidden = "on frame " + std::to_string(Time::FrameCount()) + ", at step " +
                                      (step ? step->id + std::to_string(step->index) : std::string("none"));
                    }
                }
            }
        });
    }

    int hiddenWords = 0;
    std::string firstHidden;

    /// What is drawn under the node of that name now: its texts only, or everything.
    static std::vector<Rect> Drawn(const std::string& name, bool textsOnly) {
        std::vector<Rect> drawn;
        const Handle<Node> root = Scene::Find(name);
        for (const VisibleWidget& widget : Widgets::Visible()) {
            if (root && (widget.node == root || widget.node->IsChildOf(*root)) &&
                (!textsOnly || !widget.text.empty())) {
                drawn.push_back(widget.rect);
            }
        }
        return drawn;
    }

    static bool AnyOverlap(const std::vector<Rect>& some, const std::vector<Rect>& others) {
        return std::ranges::any_of(some, [&](const Rect& one) {
            return std::ranges::any_of(others, [&](const Rect& other) { return one.Overlaps(other); });
        });
    }
};

TEST_F(TutorialJourney, FollowingTheFingerMergesFillsTheFirstOrderAndCollectsTheFirstChapter) {
    WatchTheStory();
    WaitWithoutTips("Marlow's first words", [&] { return player.Sees("interactiveDialog"); });
    ReadTheBubble("interactiveDialog");
    player.WaitUntil("the first chapter", [&] { return static_cast<bool>(Main()); });
    EXPECT_EQ(Main()->chapterId, "chapter_A");

    WaitWithoutTips("the finger", [&] { return player.Sees("finger_slider"); });
    MergeWhatTheFingerShows();
    FeedTheRaftUntilItSails();
    EXPECT_TRUE(Main()->completed);

    WaitWithoutTips("the call to collect", [&] { return player.Sees("notificationObject"); });
    player.Wait(0.5);
    player.WaitFor("finger_pointer");
    player.Tap("open_chapter_panel");
    player.WaitFor("quest_panel");
    player.WaitFor("finger_pointer");
    const int gems = Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency;
    const size_t letters = Get<MailBoxSystem>().GetMessageData().size();
    player.Tap("questCollectButton");

    EXPECT_EQ(Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->hardCurrency, gems + 5);
    const auto& completed = Get<RuntimeChaptersProgressionDataService>().GetCompletedChapters();
    EXPECT_TRUE(Lists::Contains(completed, "chapter_A"));
    EXPECT_EQ(Main()->chapterId, "chapter_B");
    // The mailbox lies at Brinehold, far off yet: the first pay is coins and gems, and nothing waits there.
    EXPECT_EQ(Get<MailBoxSystem>().GetMessageData().size(), letters);

    ReadTheBubble("interactiveDialog");
    player.WaitUntil("the tutorial's end", [&] { return !Active(); });
    EXPECT_TRUE(Get<DataProviderSystem>().IsTutorialComplete("merge_and_order"));
    EXPECT_TRUE(Get<DataProviderSystem>().IsTutorialComplete("collect_chapter_A"));
    // Pip speaks once the Tasks screen is put away and the next chapter's words are read, and not over either.
    EXPECT_FALSE(player.Sees(Hint));
    player.Tap("quest_panel/closeButton");
    player.WaitFor("interactiveDialog");
    EXPECT_FALSE(player.Sees(Hint));
    ReadTheBubble("interactiveDialog");
    player.WaitFor(Hint);
    EXPECT_FALSE(player.Sees(LevelUp)) << "the first level was told as it was reached";
}

// "Close the Tasks and make bigger logs!" left a player before an island of two chests, with nothing to say that the
// logs come from one of them: the next chapter's words and the hand lead to the chest of logs.
TEST_F(TutorialJourney, WithTheFirstPayCollectedTheWordsAndTheHandLeadToTheChestOfLogs) {
    WatchTheStory();
    ReadTheBubble("interactiveDialog");
    MergeWhatTheFingerShows();
    FeedTheRaftUntilItSails();
    player.Tap("open_chapter_panel");
    player.WaitFor("questCollectButton");
    CollectAndReadMarlowsWords();
    player.Tap("quest_panel/closeButton");

    player.WaitFor(Target::Text("Tap the chest on the beach for logs. Two pairs of logs make a pile, and two piles "
                                "make a plank."),
                   5);
    player.WaitFor("finger_pointer", 5);
    const Ref<GameEntity> chest = Find("unlocked_tutorial_chest_0");
    ASSERT_TRUE(chest);
    const Vector2 onScreen = Get<CameraService>().activeCamera()->WorldToScreenPoint(chest->HUDPivot()).XY();
    const std::vector<Vector2> pointed = Get<FactoryGUI>().PointedAt();
    ASSERT_FALSE(pointed.empty());
    EXPECT_LT(Vector2::Distance(pointed.front(), onScreen), 160) << "the hand shows the chest of logs, not the gun's";

    // A tap on the chest puts the words away and opens it, once the first level's news is put away.
    player.PutTheLevelUpsAway();
    const size_t logs = Get<SceneSystem>().GetAllEntitiesWithObjectId("wood_0").size();
    Tap(chest);
    player.WaitUntil("the words' end", [&] { return !Active(); });
    player.WaitUntil("a log out of the chest",
                     [&] { return Get<SceneSystem>().GetAllEntitiesWithObjectId("wood_0").size() > logs; });
}

// The hand that showed which log to feed the raft hung over Marlow's words, which say how much she wants.
TEST_F(TutorialJourney, NoFingerEverHidesMarlowsWords) {
    WatchMarlowsWords();
    WatchTheStory();
    FollowTheFingerIntoTheTasks();
    CollectAndReadMarlowsWords();
    EXPECT_EQ(hiddenWords, 0) << "first " << firstHidden;
}

// The finger that pointed at the collect button stayed on the island once the player had closed the Tasks screen.
// "Drag them onto her mast" rose to the top of the screen out of the hand's way, and there lay over the raft's sail,
// the very place that they name. In any window the words lie over neither the log that the hand carries nor the raft
// that it carries it to, nor under the hand.
TEST_F(TutorialJourney, MarlowsWordsLieOverNeitherThePieceTheHandCarriesNorWhereItTakesIt) {
    WatchMarlowsWords();
    WatchTheStory();
    ReadTheBubble("interactiveDialog");
    MergeWhatTheFingerShows();
    player.WaitFor("finger_slider");
    player.WaitFor("informationDialog");
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1920, 1080),
                                        std::pair(2400, 1080), std::pair(1280, 1024)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        player.Wait(1);
        const Handle<Camera> camera = Get<CameraService>().activeCamera();
        const Ref<GameEntity> log = LogUnderTheFinger();
        ASSERT_TRUE(log);
        const Rect words = player.RectOf("informationDialog");
        const Rect raft = HUD_Service::DrawnRect(*Find("ship_0"), *camera);
        const Rect carried = HUD_Service::DrawnRect(*log, *camera);
        ASSERT_FALSE(raft.IsEmpty() || carried.IsEmpty());
        EXPECT_FALSE(words.Overlaps(raft)) << "the words lie over the raft";
        EXPECT_FALSE(words.Overlaps(carried)) << "the words lie over the log";
        EXPECT_TRUE(Rect::FromMinMax({}, Screen::Size()).Contains(words.Min()) &&
                    Rect::FromMinMax({}, Screen::Size()).Contains(words.Max() - Vector2{1, 1}))
            << "the words leave the screen";
        if (const char* folder = std::getenv("TUTORIAL_SHOTS")) {
            player.Shot(std::string(folder) + "/raft-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
        }
    }
    EXPECT_EQ(hiddenWords, 0) << "first " << firstHidden;
    Screen::Resize(1920, 1080);
}

// The bubble that says a log goes to the ship was seen to stay over the empty cell once the pair under it had been fed
// to her. Played slowly, so that the bubbles come and go over the logs as the player merges them and feeds the raft
// until she sails, each bubble shown belongs to a log that is still there.
TEST_F(TutorialJourney, TheBubbleThatSendsALogToTheShipGoesWithTheLog) {
    int stray = 0;
    int pointingElsewhere = 0;
    Slot<FrameLoop>().On(FramePhase::EndOfFrame, this, [&] {
        std::vector<Handle<Node>> owned;
        for (const char* id : {"wood_0", "wood_1"}) {
            for (const Ref<GameEntity>& log : Get<SceneSystem>().GetAllEntitiesWithObjectId(id)) {
                const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(log);
                if (!hud) {
                    continue;
                }
                owned.push_back(&hud->GetNode());
                // Its tail rests on its own log: hung higher, it pointed at the cell behind, which read as the bubble
                // of a log that was no longer there.
                const Handle<Node> tail = hud->GetNode().FindDescendant("bubbleTail");
                if (log->isEnabled() && tail && tail->ActiveInHierarchy()) {
                    const Rect drawn = Widgets::OutlineOf(*tail).drawn;
                    const Vector2 tip{drawn.Center().x, drawn.y};
                    const Rect picture = HUD_Service::DrawnRect(*log, *Get<CameraService>().activeCamera());
                    pointingElsewhere += picture.Contains(tip) ? 0 : 1;
                }
            }
        }
        for (const VisibleWidget& widget : Widgets::Visible()) {
            Node* parent = widget.node->Parent();
            const bool isBubble =
                widget.sprite == "icon_ship" && parent && parent->Parent() && parent->Parent()->name == "hintContainer";
            if (isBubble &&
                std::ranges::none_of(owned, [&](const Handle<Node>& hud) { return widget.node->IsChildOf(*hud); })) {
                ++stray;
            }
        }
    });
    WatchTheStory();
    ReadTheBubble("interactiveDialog");
    MergeWhatTheFingerShows();
    const auto bubbleOver = [&](const Ref<GameEntity>& log) {
        const Handle<HUD_Object> hud = Get<HUD_Service>().GetHUD(log);
        const Handle<Node> bubble = hud ? hud->GetNode().FindDescendant("hintContainer") : nullptr;
        return bubble && bubble->ActiveInHierarchy();
    };
    const auto waitForABubble = [&](const std::string& id) {
        Ref<GameEntity> shown;
        player.WaitUntil(
            "a bubble over " + id,
            [&] {
                for (const Ref<GameEntity>& log : Get<SceneSystem>().GetAllEntitiesWithObjectId(id)) {
                    shown = bubbleOver(log) ? log : shown;
                }
                return static_cast<bool>(shown);
            },
            60);
        return shown;
    };
    // The first pair, as the hand shows; then a log onto the one under the bubble, and each pair onto the raft while
    // its own bubble shows.
    const Ref<GameEntity> under = waitForABubble("wood_0");
    const auto logs = Get<SceneSystem>().GetAllEntitiesWithObjectId("wood_0");
    const auto other = std::ranges::find_if(logs, [&](const Ref<GameEntity>& log) { return log != under; });
    ASSERT_NE(other, logs.end());
    Drag(*other, under);
    for (int fed = 0; fed < 2; ++fed) {
        const Ref<GameEntity> pair = waitForABubble("wood_1");
        Drag(pair, Find("ship_0"));
        ASSERT_FALSE(pair->isEnabled()) << "the raft took the pair";
        player.Wait(5);
    }
    ASSERT_TRUE(Find("ship_1")) << "the raft sails with four logs";
    EXPECT_EQ(stray, 0) << "frames with a bubble over no log";
    EXPECT_EQ(pointingElsewhere, 0) << "frames with a bubble whose tail is off its log";
}

TEST_F(TutorialJourney, TheFingerIntoTheTasksScreenGoesAndComesBackWithIt) {
    WatchTheStory();
    FollowTheFingerIntoTheTasks();
    player.WaitFor("finger_pointer");

    player.Tap("quest_panel/closeButton");
    player.WaitUntilGone("quest_panel");
    EXPECT_FALSE(player.Sees("finger_pointer"));
    player.Tap("open_chapter_panel");
    player.WaitFor("questCollectButton");
    player.WaitFor("finger_pointer");
    player.Tap("questCollectButton");
    EXPECT_EQ(Main()->chapterId, "chapter_B");
}

// The first level was told only once the Tasks were put away and Marlow had fallen silent, long after the bar showed
// it, and the second only at sea. The news comes as the level is reached, over Marlow's words and hand, which stand
// again as it goes; over the Tasks, where the pay that brings a level still flies, it comes as they are put away.
TEST_F(TutorialJourney, ALevelUpIsToldAsTheLevelIsReachedAndMarlowsWordsAndHandStandAgainAfterIt) {
    WatchTheStory();
    ReadTheBubble("interactiveDialog");
    MergeWhatTheFingerShows();
    FeedTheRaftUntilItSails();
    player.WaitUntil("the first level, which the raft's first order makes",
                     [&] { return Progress()->pirateLevel == 1; });
    player.WaitFor(LevelUp, 2);
    EXPECT_EQ(player.TextOf(std::string(LevelUp) + "/levelText"), "1");
    ASSERT_TRUE(Active()) << "Marlow still calls the player to collect";
    player.WaitFor("informationDialog");
    // Drawn back to front: his words and the hand lie under the news and its dimming.
    int wordsAt = -1;
    int handAt = -1;
    int newsAt = -1;
    const std::vector<VisibleWidget> drawn = Widgets::Visible();
    for (int at = 0; at < static_cast<int>(drawn.size()); ++at) {
        const Handle<Node>& node = drawn.at(at).node;
        const auto under = [&](const char* name) {
            const Handle<Node> root = Scene::Find(name);
            return root && (node == root || node->IsChildOf(*root));
        };
        if (under("informationDialog")) {
            wordsAt = at;
        } else if (under("finger_pointer")) {
            handAt = at;
        } else if (newsAt < 0 && under(LevelUp)) {
            newsAt = at;
        }
    }
    EXPECT_GE(newsAt, 0);
    EXPECT_LT(wordsAt, newsAt) << "the words are drawn over the news";
    EXPECT_LT(handAt, newsAt) << "the hand is drawn over the news";
    player.Tap(std::string(LevelUp) + "/closeButton");
    player.WaitUntilGone(LevelUp);
    EXPECT_TRUE(player.Sees("informationDialog"));
    player.WaitFor("finger_pointer", 1);

    player.Tap("open_chapter_panel");
    player.WaitFor("questCollectButton");
    player.Tap("questCollectButton");
    ReadTheBubble("interactiveDialog");
    player.WaitUntil("the tutorial's end", [&] { return !Active(); });
    // The next level reached over the Tasks, as a chapter's pay brings it.
    Execute({.type = "ADD_XP_COMMAND", .output = "FORCED", .count = 20});
    player.WaitUntil("level 2", [&] { return Progress()->pirateLevel == 2; });
    int frames = 0;
    WaitWithout(LevelUp, "a while on the Tasks screen", [&] { return ++frames > 90; });

    player.Tap("quest_panel/closeButton");
    player.WaitFor(LevelUp, 1);
    EXPECT_EQ(player.TextOf(std::string(LevelUp) + "/levelText"), "2");
    // The next chapter's words come up under it, and the tap that puts the news away leaves them and their hand on
    // the chest of logs: it had put them away too, and Pip's tip stood in their place.
    const Target chestWords =
        Target::Text("Tap the chest on the beach for logs. Two pairs of logs make a pile, and two piles make a plank.");
    player.WaitFor(chestWords, 2);
    ASSERT_TRUE(player.Sees(LevelUp));
    player.Tap(std::string(LevelUp) + "/closeButton");
    player.WaitUntilGone(LevelUp);
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees(chestWords));
    EXPECT_TRUE(player.Sees("finger_pointer"));
    EXPECT_FALSE(player.Sees(Hint));
}

TEST_F(TutorialJourney, EachLogFedMovesTheFingerOnToALogThatIsStillThere) {
    WatchTheStory();
    ReadTheBubble("interactiveDialog");
    MergeWhatTheFingerShows();
    player.WaitFor("finger_slider");
    Drag(Find("wood_1"), Find("ship_0"));
    for (int fed = 0; fed < 2 && Find("ship_0"); ++fed) {
        player.Wait(0.2);
        ASSERT_TRUE(player.Sees("finger_slider"));
        const Ref<GameEntity> log = LogUnderTheFinger();
        ASSERT_TRUE(log) << "after " << fed << " single logs, the finger starts where none lies";
        Drag(log, Find("ship_0"));
    }
    player.WaitUntil("the raft to sail", [&] { return static_cast<bool>(Find("ship_1")); });
    player.WaitUntilGone("finger_slider");
}

TEST_F(TutorialJourney, ARestartInTheMiddleRepeatsNoRewardAndLocksNothing) {
    WatchTheStory();
    ReadTheBubble("interactiveDialog");
    MergeWhatTheFingerShows();
    player.Restart(TimeSpan::FromMinutes(1));

    WatchTheStory();
    ReadTheBubble("interactiveDialog");
    player.WaitUntil("the first chapter", [&] { return static_cast<bool>(Main()); });
    FeedTheRaftUntilItSails(/*followsFinger=*/false);
    player.Restart(TimeSpan::FromMinutes(1));

    EXPECT_FALSE(player.Sees("intro_tutorial_panel")) << "the opening was recorded with the order";
    EXPECT_FALSE(Active());
    ASSERT_TRUE(Main()->completed);
    player.Tap("open_chapter_panel");
    const int gold = Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency;
    player.Tap("questCollectButton");
    EXPECT_EQ(Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency, gold + 50);
    player.Restart(TimeSpan::FromMinutes(1));
    EXPECT_EQ(Get<RuntimeCurrencyDataService>().GetRuntimeCurrencyData()->softCurrency, gold + 50);
    EXPECT_TRUE(Lists::Contains(Get<RuntimeChaptersProgressionDataService>().GetCompletedChapters(), "chapter_A"));
    EXPECT_EQ(Main()->chapterId, "chapter_B");
}

/// The second chapter done and ready to collect, the opening's lessons told, and the captain a level up for it, whose
/// celebration is yet to show.
void TutorialJourney::FinishTheSecondChapter() {
    // The opening's lessons are over by now: told, not merely cut short, or the first would begin once the Tasks go.
    for (const char* told : {"merge_and_order", "collect_chapter_A"}) {
        Get<TutorialService>().CompleteTutorial(told, true);
        Get<TutorialService>().ForceCompleteTutorial(told, true);
    }
    WatchTheStory();
    auto& record = *Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData();
    record.currentChapters.emplace();
    record.completedChapters = {"chapter_A"};
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_B,Main"});
    Execute({.type = "ADD_XP_COMMAND", .output = "FORCED", .count = 20});
    TaskEvents::Dispatch(TaskType::MergeObject, "wood_2");
    ASSERT_TRUE(Main()->completed);
}

/// Collects the chapter, and follows the words of the next one, which wait until the Tasks are put away.
void TutorialJourney::CollectAndFollowTheNextChaptersWords() {
    player.Tap("open_chapter_panel");
    player.WaitFor("questCollectButton");
    player.Tap("questCollectButton");
    EXPECT_EQ(Main()->chapterId, "chapter_C");
    player.Wait(3);
    EXPECT_TRUE(player.Sees("quest_panel/closeButton"));
    EXPECT_FALSE(player.Sees("interactiveDialog"));
    player.Tap("quest_panel/closeButton");

    ReadTheBubble("interactiveDialog");
    player.WaitFor("finger_pointer");
    // The Tasks screen, opened again, lies over the chest: the finger waits for it to go.
    player.Tap("open_chapter_panel");
    player.WaitFor("quest_panel");
    player.WaitUntilGone("finger_pointer");
    player.Tap("quest_panel/closeButton");
    player.WaitFor("finger_pointer");
    Tap(Find("unlocked_tutorial_chest_1"));
    player.WaitFor("finger_slider");
}

// The next chapter opens on the Tasks screen, as the last one is collected. Collecting leaves the screen open, and the
// chapter's first words, which send the player to the chest on the island, wait until the player has put it away:
// the screen never goes from under the player's finger.
TEST_F(TutorialJourney, AChapterThatOpensWithAFingerWaitsUntilThePlayerHasPutTheTasksScreenAway) {
    FinishTheSecondChapter();
    CollectAndFollowTheNextChaptersWords();
}

// The level's celebration shows before the player reaches the Tasks, and is put away first: the chapter that the
// collection opens still tells its words and shows its hand.
TEST_F(TutorialJourney, AChapterCollectedAfterTheLevelsCelebrationStillTellsItsWords) {
    FinishTheSecondChapter();
    player.WaitFor(LevelUp);
    EXPECT_FALSE(Active()) << "no words wait under the celebration";
    player.Tap(std::string(LevelUp) + "/closeButton");
    player.WaitUntilGone(LevelUp);
    CollectAndFollowTheNextChaptersWords();
    EXPECT_FALSE(player.Sees(LevelUp)) << "the level was celebrated once";
}

// Marlow sent the player to mount Wren's gun while the hand already lay on Sail, and nothing pointed at the chest that
// holds the gun. Now the hand shows the chest, then the gun's way to the deck, and only the armed dinghy to sea.
TEST_F(TutorialJourney, TheHandShowsTheGunsChestThenRestsOnTheDecksRingBeforeItShowsSail) {
    WatchTheStory();
    FollowTheFingerIntoTheTasks();
    CollectAndReadMarlowsWords();
    player.Tap("quest_panel/closeButton");
    ReadTheBubble("interactiveDialog");
    TaskEvents::Dispatch(TaskType::MergeObject, "wood_2");
    ASSERT_TRUE(Main()->completed);
    player.PutTheLevelUpsAway();
    player.Tap("open_chapter_panel");
    player.Tap("questCollectButton");
    ASSERT_EQ(Main()->chapterId, "chapter_C");
    player.Tap("quest_panel/closeButton");
    ReadTheBubble("interactiveDialog");

    const auto pointsAt = [&](const Rect& spot) {
        player.WaitFor("finger_pointer");
        player.Wait(0.5);
        // The finger's node is the point of its hand, which lies just off the button's edge.
        const Vector2 tip = player.RectOf("finger_pointer").Center();
        return Vector2::Distance(tip, spot.Center()) < std::max(spot.width, spot.height);
    };
    const Rect sail = player.RectOf("level_hud/goto_zone");
    const Ref<GameEntity> chest = Find("unlocked_tutorial_chest_1");
    ASSERT_TRUE(chest);
    EXPECT_FALSE(pointsAt(sail)) << "the hand shows the way to sea before the gun is mounted";
    Tap(chest);
    player.WaitFor("finger_slider");
    EXPECT_FALSE(player.Sees("finger_pointer"));
    player.WaitUntil("the gun", [&] { return static_cast<bool>(Find("weapon_1_rarity_0_tutorial")); });
    const auto slots = Grid().GetAllCellsWithTypeId("extension");
    ASSERT_FALSE(slots.empty());
    // The hand swept from the gun and faded as it reached the ring, so it was last seen over the deck's edge: it rests
    // on the ring that Marlow names, whole and at its size, before it lifts.
    const Vector3 ring = Get<CameraService>().activeCamera()->WorldToScreenPoint(slots.front()->position());
    float restsOnRing = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const Handle<Node> hand = Scene::Find("finger_slider");
        if (hand && hand->ActiveInHierarchy() && hand->LocalScale().x < 1.01f &&
            Vector2::Distance(hand->Position().XY(), ring.XY()) < 12) {
            restsOnRing += 1.0f / 30;
        }
        player.Wait(1.0 / 30);
    }
    EXPECT_GE(restsOnRing, 0.5f);
    Drag(Find("weapon_1_rarity_0_tutorial"), slots.front());

    EXPECT_TRUE(pointsAt(sail)) << player.Tree();
    EXPECT_FALSE(player.Sees("finger_slider"));
    player.Tap("level_hud/goto_zone");
    player.WaitUntil("the Shallows", [&] { return static_cast<bool>(Get<SceneSystem>().GetPlayerShip()); });
    player.WaitUntilGone("finger_pointer");
}

TEST_F(TutorialJourney, AChapterWaitingOnALevelStartsWhenTheLevelIsReached) {
    Get<TutorialService>().CompleteAllTutorials();
    auto& record = *Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData();
    record.currentChapters.emplace();
    record.completedChapters = {"chapter_A", "chapter_B"};
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_C,Main"});
    EXPECT_TRUE(Lists::Contains(record.chaptersWaitingToStart, "chapter_C"));
    EXPECT_FALSE(Main());

    Execute({.type = "ADD_XP_COMMAND", .output = "FORCED", .count = 200});
    player.WaitUntil("level 2", [&] { return Progress()->pirateLevel >= 2; });
    ASSERT_TRUE(Main());
    EXPECT_EQ(Main()->chapterId, "chapter_C");
    EXPECT_TRUE(record.chaptersWaitingToStart.empty());
}

// The hand that showed "Collect" lay over the word, and a task's toast came up under Marlow's words where they stand
// while a hand lies at their foot. The hand hangs off the button's corner, and the raised words stand under the toast.
TEST_F(TutorialJourney, TheHandLeavesCollectReadableAndNoToastLiesUnderMarlowsRaisedWords) {
    int collectHidden = 0;
    int toastUnderWords = 0;
    int bothShown = 0;
    Slot<FrameLoop>().On(FramePhase::EndOfFrame, this, [&] {
        const std::vector<Rect> hand = Drawn("finger_pointer", false);
        if (AnyOverlap(hand, Drawn("questCollectButton", true))) {
            ++collectHidden;
        }
        // The whole of each, since what lies under the other is neither drawn nor seen.
        const auto inPanel = [&](const char* panel, const char* name) {
            const Handle<GUIPanelView> view = Get<GUIService>().GetPanelView<GUIPanelView>(panel);
            return view ? view->GetNode().FindDescendant(name) : nullptr;
        };
        const Handle<Node> toast = inPanel("level_hud", "notificationObject");
        if (!toast || !toast->ActiveInHierarchy()) {
            return;
        }
        for (const char* bubble : {"interactiveDialog", "informationDialog"}) {
            const Handle<Node> words = inPanel("tutorial_panel", bubble);
            if (words && words->ActiveInHierarchy()) {
                ++bothShown;
                const auto rect = [](const Handle<Node>& node) {
                    return node->GetScript<RectTransform>()->WorldRect();
                };
                toastUnderWords += rect(toast).Overlaps(rect(words)) ? 1 : 0;
            }
        }
    });
    WatchTheStory();
    FollowTheFingerIntoTheTasks();
    player.WaitFor("finger_pointer");
    player.Wait(1.5);
    // Its point still lies on the button: a tap there collects.
    player.Tap(player.RectOf("finger_pointer").Center());
    ASSERT_EQ(Main()->chapterId, "chapter_B");
    ReadTheBubble("interactiveDialog");
    player.WaitUntil("the tutorial's end", [&] { return !Active(); });
    player.Tap("quest_panel/closeButton");
    ReadTheBubble("interactiveDialog");
    TaskEvents::Dispatch(TaskType::MergeObject, "wood_2");
    player.PutTheLevelUpsAway();
    player.Tap("open_chapter_panel");
    player.Tap("questCollectButton");
    ASSERT_EQ(Main()->chapterId, "chapter_C");
    player.Tap("quest_panel/closeButton");
    // Read as a player reads them, the first words are put away as the new task's toast comes up; the next, "Open the
    // chest", have the hand on the beach at their foot.
    player.Wait(2);
    ReadTheBubble("interactiveDialog");
    player.WaitFor("finger_pointer");
    player.Wait(2);
    EXPECT_EQ(collectHidden, 0) << "frames on which the hand hid Collect";
    EXPECT_EQ(toastUnderWords, 0) << "frames on which a toast lay under Marlow's words";
    EXPECT_GT(bothShown, 0) << "the toast never showed with the words";
}

// The tap that put Marlow's words away went on to the island beneath and opened the card of what it landed on, or to
// the screen beneath, which it closed. Like a popup, the words take that tap for their own.
TEST_F(TutorialJourney, ATapThatPutsAwayMarlowsWordsReachesNothingBeneathThem) {
    const EventRecorder<Ref<GameEntity>> touched{Constants::EVENT_ENTITY_TAP_DOWN, Constants::EVENT_ENTITY_TAP_UP,
                                                 Constants::EVENT_TOUCH_SELECTED_GAME_ENTITY};
    /// Taps that pixel once the words take a tap, and waits until they have gone.
    const auto putAwayTheWordsAt = [&](const Vector2& pixel) {
        player.WaitFor("interactiveDialog");
        player.Wait(0.6);
        const Ref<ActiveTutorial> words = Get<TutorialService>().activeTut;
        const int step = words->StepIndex();
        player.Tap(pixel);
        player.WaitUntil("the words to be put away", [&] { return words->StepIndex() != step || !Active(); });
        player.Wait(0.5);
    };

    WatchTheStory();
    const auto logs = Get<SceneSystem>().GetAllEntitiesWithObjectId("wood_0");
    ASSERT_FALSE(logs.empty());
    player.WaitFor("interactiveDialog");
    putAwayTheWordsAt(Get<CameraService>().activeCamera()->WorldToScreenPoint(PointOn(logs.front(), true)).XY());
    EXPECT_TRUE(touched.ids.empty()) << "the tap reached " << touched.values.front()->objectId();

    MergeWhatTheFingerShows();
    FeedTheRaftUntilItSails();
    player.WaitFor("finger_pointer");
    player.Tap("open_chapter_panel");
    player.Tap("questCollectButton");
    // "Close the Tasks", said over the Tasks screen and its close button.
    putAwayTheWordsAt(player.RectOf("quest_panel/closeButton").Center());
    EXPECT_TRUE(player.Sees("quest_panel")) << "the tap that put the words away closed the Tasks screen too";
}

// With Marlow's words raised over the raft, the Tasks opened under them, and the words lay over the screen's title and
// the top of its list. They keep off the frame of a screen opened under them.
TEST_F(TutorialJourney, MarlowsWordsKeepOffTheFrameOfAScreenOpenedUnderThem) {
    WatchTheStory();
    ReadTheBubble("interactiveDialog");
    MergeWhatTheFingerShows();
    player.WaitFor("finger_slider");
    player.WaitFor("informationDialog");
    player.Wait(0.6);
    player.Tap("open_chapter_panel");
    player.WaitFor("quest_panel/closeButton");
    player.Wait(1);
    ASSERT_TRUE(player.Sees("informationDialog"));
    const Rect words = player.RectOf("informationDialog");
    for (const char* part : {"quest_panel/dialogFrame", "quest_panel/closeButton"}) {
        SCOPED_TRACE(part);
        EXPECT_FALSE(words.Overlaps(player.RectOf(part)));
    }
}

// The pointer hid under a screen opened over what it showed, but the sliding hand went on carrying its log to the raft
// across the Tasks. It waits under any screen over the island, and slides again once the screen has gone.
TEST_F(TutorialJourney, TheSlidingHandWaitsUnderAScreenOpenedOverTheIsland) {
    WatchTheStory();
    ReadTheBubble("interactiveDialog");
    MergeWhatTheFingerShows();
    player.WaitFor("finger_slider");
    const auto aWhileWithoutIt = [&](const std::string& where) {
        int frames = 0;
        WaitWithout("finger_slider", "a while on " + where, [&] { return ++frames > 90; });
    };

    player.Tap("open_chapter_panel");
    aWhileWithoutIt("the Tasks");
    player.Tap("quest_panel/closeButton");
    player.WaitUntilGone("quest_panel");
    player.WaitFor("finger_slider");

    Get<GUIService>().OpenPanelView("settings_panel");
    player.Step();
    aWhileWithoutIt("the settings");
    Get<GUIService>().ClosePanelView("settings_panel");
    player.WaitFor("finger_slider");
    FeedTheRaftUntilItSails();
}

// Raised over the hand at the foot, Marlow's words half hid the card of a log that the player had tapped. They keep
// off an open card as they keep off what the hand shows.
TEST_F(TutorialJourney, MarlowsWordsKeepOffTheCardOfATappedObject) {
    WatchTheStory();
    ReadTheBubble("interactiveDialog");
    player.WaitFor("finger_slider");
    player.WaitFor("informationDialog");
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1920, 1080)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        player.Wait(1);
        int cards = 0;
        for (const Ref<GameEntity>& log : Get<SceneSystem>().GetAllEntitiesWithObjectId("wood_0")) {
            Tap(log);
            player.WaitUntil("its card", [&] { return Get<HUD_Service>().ShowsCard(); });
            player.Wait(0.5);
            ++cards;
            const Rect words = player.RectOf("informationDialog");
            for (const Rect& card : Get<HUD_Service>().ShownCards()) {
                EXPECT_FALSE(words.Overlaps(card)) << "the words lie over the card of log " << cards;
            }
        }
        ASSERT_GT(cards, 0);
    }
    Screen::Resize(1920, 1080);
}

// The hand that asked for a tap on a button hung over it from the middle of its top edge, and hid most of it: only the
// rim of the ship's check showed. It hangs under the button, its tip touching the button's lower edge, where the
// screen has room for it.
TEST_F(TutorialJourney, TheHandPointsAtAButtonWithoutHidingIt) {
    WatchTheStory();
    ReadTheBubble("interactiveDialog");
    MergeWhatTheFingerShows();
    FeedTheRaftUntilItSails();
    // The first level, which the raft's order makes, is told over the hand and its button, and the hand waits under
    // it: the tap there would be the news's.
    player.WaitUntil("the first level", [&] { return Progress()->pirateLevel == 1; });
    player.WaitFor(LevelUp, 2);
    player.Tap(std::string(LevelUp) + "/closeButton");
    player.WaitUntilGone(LevelUp);
    player.WaitFor("finger_pointer");
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1920, 1080), std::pair(1024, 768)}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Screen::Resize(width, height);
        player.Wait(0.5);
        const Rect button = player.RectOf("open_chapter_panel");
        float mostHidden = 0;
        // All the way that it bobs.
        for (int frame = 0; frame < 60; ++frame) {
            player.Step(1);
            for (const Rect& hand : Drawn("finger_pointer", false)) {
                const Rect hidden = hand.Intersection(button);
                if (!hidden.IsEmpty()) {
                    mostHidden = std::max(mostHidden, hidden.width * hidden.height / (button.width * button.height));
                }
            }
            const std::vector<Vector2> pointed = Get<FactoryGUI>().PointedAt();
            ASSERT_FALSE(pointed.empty());
            const Rect onIt{button.x - 1, button.y - 1, button.width + 2, button.height + 2};
            ASSERT_TRUE(onIt.Contains(pointed.front())) << "the hand points off the button";
        }
        // The box of the turned picture takes in a corner of it that draws nothing: that corner may overlap the button.
        EXPECT_LT(mostHidden, 0.25F) << "the hand's picture lies over the button";
    }
    Screen::Resize(1920, 1080);
    player.Wait(0.5);
    // Its point still takes the tap.
    player.Tap(Get<FactoryGUI>().PointedAt().front());
    player.WaitFor("questCollectButton");
}

// Marlow's words were seen lying over what they name and the hand shows: the chest of logs, the gun's chest and the
// deck's ring. Through the opening, in the window of that game, on no frame do the words lie over what the hand shows,
// the object's badge with it.
TEST_F(TutorialJourney, MarlowsWordsNeverLieOverWhatTheHandShows) {
    WordsOverTheHand covered;
    Screen::Resize(1280, 720);
    WatchTheStory();
    FollowTheFingerIntoTheTasks();
    CollectAndReadMarlowsWords();
    player.Tap("quest_panel/closeButton");
    player.WaitFor("finger_pointer", 5);
    player.PutTheLevelUpsAway();
    Tap(Find("unlocked_tutorial_chest_0"));
    player.WaitUntil("the words' end", [&] { return !Active(); });
    TaskEvents::Dispatch(TaskType::MergeObject, "wood_2");
    player.PutTheLevelUpsAway();
    player.Tap("open_chapter_panel");
    player.Tap("questCollectButton");
    player.Tap("quest_panel/closeButton");
    ReadTheBubble("interactiveDialog");
    player.WaitFor("finger_pointer", 5);
    player.Wait(1);
    Tap(Find("unlocked_tutorial_chest_1"));
    player.WaitUntil("the gun", [&] { return static_cast<bool>(Find("weapon_1_rarity_0_tutorial")); });
    player.Wait(4);
    Drag(Find("weapon_1_rarity_0_tutorial"), Grid().GetAllCellsWithTypeId("extension").front());
    player.WaitFor("finger_pointer", 5);
    player.Wait(1);
    EXPECT_EQ(covered.frames, 0) << "first " << covered.first;
    Screen::Resize(1920, 1080);
}

/// A game under way, over which words are told as a chapter opens.
class WordsOverAGameJourney : public IslandTest {};

// The words of a chapter that opens while a piece is carried, as when a worker's chore completes a task, came up with
// their catcher under the finger: the piece let go on its twin went back to its cell instead. The touch that began
// before the words is the player's to finish; the tap after it is the words'.
TEST_F(WordsOverAGameJourney, WordsThatComeUpInTheMiddleOfADragLeaveTheDropWhereThePlayerLetsGo) {
    ClearGrid();
    const Ref<GameEntity> log = Put("wood_0", 2, 2);
    const Ref<GameEntity> twin = Put("wood_0", 3, 3);
    Carry(log, twin);
    ASSERT_TRUE(Get<TutorialService>().TryLoadTutorial("start_chapter_G"));
    player.WaitFor("interactiveDialog");
    player.Wait(0.6);
    player.Release();
    player.WaitUntil("the merge", [&] { return IdOn(3, 3) == "wood_1"; });
    EXPECT_TRUE(player.Sees("interactiveDialog")) << "the finger that let go put the words away";

    // The next tap is theirs, and reaches nothing beneath.
    const EventRecorder<Ref<GameEntity>> touched{Constants::EVENT_ENTITY_TAP_DOWN, Constants::EVENT_ENTITY_TAP_UP,
                                                 Constants::EVENT_TOUCH_SELECTED_GAME_ENTITY};
    player.Tap(Get<CameraService>().activeCamera()->WorldToScreenPoint(PointOn(On(3, 3), true)).XY());
    player.WaitUntilGone("interactiveDialog");
    EXPECT_TRUE(touched.ids.empty()) << "the tap reached " << touched.values.front()->objectId();
}

// A tap on a button at sea made just as the words came up, before their catcher was up, landed the ship: the catcher
// waited for the finger to lift, as it does for a carried piece. A finger that is down on a control carries nothing,
// so the catcher comes up under it and the button's click is not made.
TEST_F(WordsOverAGameJourney, AButtonPressedAsTheWordsComeUpIsNotClickedWhenTheFingerLifts) {
    player.TouchDown("open_chapter_panel");
    player.Step();
    ASSERT_TRUE(Get<TutorialService>().TryLoadTutorial("start_chapter_G"));
    player.WaitFor("interactiveDialog");
    player.Step(2);
    player.Release();
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("quest_panel")) << "the press made before the words opened the Tasks";
    EXPECT_TRUE(player.Sees("interactiveDialog")) << "the finger that lifted put the words away";
}

// Tobias's last words at the foot of the screen, beside the Sail and Camp buttons, ate the tap on Sail that a player
// made as they went; Marlow's "Camp takes you home" ate the tap on Camp. Words that lead to more words still take the
// tap, but once nothing more is to be said, a tap on a button of the HUD puts them away and is the button's as well.
TEST_F(WordsOverAGameJourney, ATapOnAHudButtonOverTheLastWordsPutsThemAwayAndPressesIt) {
    ASSERT_TRUE(Get<TutorialService>().TryLoadTutorial("start_chapter_tobias_4"));
    const auto tapTasks = [&] {
        player.WaitFor("interactiveDialog");
        player.Wait(0.6);
        player.Tap(player.RectOf("open_chapter_panel").Center());
    };
    tapTasks();
    player.WaitUntil("the next words", [&] { return Get<TutorialService>().activeTut->StepIndex() == 1; });
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("quest_panel")) << "a tap over words that lead on";

    tapTasks();
    player.WaitFor("quest_panel");
    player.WaitUntilGone("interactiveDialog");
    EXPECT_FALSE(Get<TutorialService>().IsTutorialActive());
}

}  // namespace
}  // namespace brinehold
