#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/base/constants/EventIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeChapterData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeCurrencyDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/GameEntity.h"
#include "entities/cameras/CameraService.h"
#include "entities/components/AllComponents.h"
#include "entities/factory/FactoryGUI.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/world/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/RectTransform.h"
#include "progression/chapters/ChapterSystem.h"
#include "progression/toasts/QuestNotification.h"
#include "progression/tutorial/ActiveTutorial.h"
#include "progression/tutorial/TutorialService.h"
#include "sea/navigation/PathMarkerSystem.h"
#include "support/IslandTest.h"
#include "support/WordsOverTheHand.h"
#include "ui/gui/GUIPanelView.h"
#include "ui/gui/GUIService.h"

namespace brinehold {
namespace {

/// Chapters in port, played by a player who reads Marlow's words and does what they say: no task may ask for what
/// the story has already had the player do, unless it counts that.
class ChapterOrderJourney : public IslandTest {
protected:
    /// The opening told and played, and the port's chapters before `ready` done; `ready` has just begun, and its words
    /// are being told.
    void ArriveWith(const std::string& levelId, const std::vector<std::string>& done, const std::string& ready) {
        for (const char* told : {"merge_and_order", "collect_chapter_A"}) {
            Get<TutorialService>().CompleteTutorial(told, true);
        }
        GoTo(levelId);
        Execute({.type = "ADD_XP_COMMAND", .output = "FORCED", .count = 400});
        player.WaitUntil("level 3", [&] { return Progress()->pirateLevel >= 3; });
        CloseTheLevelUps();
        auto& record = *Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData();
        record.currentChapters.emplace();
        record.completedChapters = done;
        Execute({.type = "INITIALISE_CHAPTER", .output = ready + ",Main"});
        ASSERT_TRUE(Chapter(ready));
        // As the collection of the chapter before would have it told.
        Get<TutorialService>().TryLoadTutorial("start_" + ready);
    }

    /// On Gull Rock as its chapter begins, the castaway's first two lines read and tapped away, up to the line that
    /// asks for a palm.
    void MeetTheCastawayOnGullRock() {
        ArriveWith("island_level_tut_rev_3", {"chapter_A", "chapter_B", "chapter_C", "chapter_D", "chapter_wren_0"},
                   "chapter_E");
        for (int line = 0; line < 2; ++line) {
            player.WaitFor("interactiveDialog", 5);
            player.Wait(0.6);
            player.Tap(Vector2(960, 700));
            player.WaitUntil("the next line",
                             [&] { return Get<TutorialService>().activeTut->StepIndex() == line + 1; });
        }
        player.WaitFor(Target::Text("Now tap a palm, and let the castaway prove it."), 5);
    }

    /// In port, the opening's chapters and those of `alsoDone` done, and the port's first chapter just begun.
    void ArriveInPortAsTheOpeningEnds(const std::vector<std::string>& alsoDone = {}) {
        std::vector<std::string> done{"chapter_A", "chapter_B", "chapter_C", "chapter_D", "chapter_E",
                                      "chapter_F", "chapter_G", "chapter_H", "chapter_I"};
        done.insert(done.end(), alsoDone.begin(), alsoDone.end());
        ArriveWith("camp_island_level", done, "chapter_camp_1");
    }

    /// Opens the Tasks and collects the first chapter that is done.
    void CollectUnderTheTasks() {
        player.Tap("open_chapter_panel");
        player.WaitFor("questCollectButton", 5);
        player.Tap("questCollectButton");
    }

    /// In port as the opening ends, the market's fog lifted and its chapter collected, so that the brine rot's
    /// chapter has begun; the Tasks put away.
    void BeginTheRotsChapter(const std::vector<std::string>& alsoDone = {}) {
        ArriveInPortAsTheOpeningEnds(alsoDone);
        ReadWhatIsSaid();
        ASSERT_NO_FATAL_FAILURE(LiftTheMarketsFog());
        CollectUnderTheTasks();
        ASSERT_TRUE(Chapter("chapter_camp_2"));
        player.Tap("quest_panel/closeButton");
        player.WaitUntilGone("quest_panel");
    }

    /// In port, with the chapter that sends the player to the Salty Dog just begun.
    void ArriveInPortBoundForTheTavern() {
        ArriveWith("camp_island_level",
                   {"chapter_A", "chapter_B", "chapter_C", "chapter_D", "chapter_E", "chapter_F", "chapter_G",
                    "chapter_H", "chapter_I", "chapter_camp_1", "chapter_camp_2", "chapter_camp_3"},
                   "chapter_camp_4");
    }

    void CloseTheLevelUps() {
        for (int popup = 0; popup < 6; ++popup) {
            player.Wait(1);
            if (player.Sees("pirate_levelUp_dialog/closeButton")) {
                player.Tap("pirate_levelUp_dialog/closeButton");
            }
        }
    }

    /// Taps through Marlow's words, and returns the last line that he said. Every line is also kept in `heard`.
    std::string ReadWhatIsSaid() {
        std::string said;
        for (int line = 0; line < 8; ++line) {
            player.Wait(1);
            if (player.Sees("interactiveDialog")) {
                said = player.TextOf("interactiveDialog/dialogText");
                heard += said + "\n";
                player.Wait(0.6);
                player.Tap(Vector2(960, 700));
            }
        }
        return said;
    }

    /// The portrait beside the words on screen.
    std::string Speaker() {
        const Handle<Node> dialog = Get<GUIService>()
                                        .GetPanelView<GUIPanelView>("tutorial_panel")
                                        ->GetNode()
                                        .FindDescendant("interactiveDialog");
        const Ref<Sprite> portrait = dialog->FindDescendant("portrait")->GetScript<Image>()->GetSprite();
        return portrait ? portrait->name : "";
    }

    /// Lifts the market's fog, which finishes the port's first chapter, and collects it on the Tasks.
    void CollectTheMarketsFog() {
        TaskEvents::Dispatch(TaskType::OpenIslandCloudPatch, "camp_cloud_0");
        ASSERT_TRUE(Done("chapter_camp_1"));
        player.Tap("open_chapter_panel");
        player.WaitFor("questCollectButton", 5);
        player.Tap("questCollectButton");
        ASSERT_TRUE(Chapter("chapter_camp_2"));
    }

    /// Taps on through Marlow's words, six lines at the most, until a line says `words`; whether one did.
    bool ReadOnUntilTheWordsSay(const std::string& words) {
        for (int line = 0; line < 6; ++line) {
            player.WaitFor("interactiveDialog", 5);
            player.Wait(0.6);
            if (Strings::Contains(player.TextOf("interactiveDialog/dialogText"), words)) {
                return true;
            }
            player.Tap(Vector2(960, 700));
            player.Wait(0.5);
        }
        return false;
    }

    /// The round sign drawn over the fog `cloudId`, or none where that fog is not on the grid.
    Handle<Node> FogSign(const std::string& cloudId) {
        const auto banners = Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid(cloudId);
        if (banners.empty()) {
            ADD_FAILURE() << "no " << cloudId << " on the grid";
            return Handle<Node>();
        }
        return Get<HUD_Service>().GetHUD(banners.front())->GetNode().FindDescendant("confirmButton");
    }

    /// The hand points within a few pixels of `face`, the place of what a failure calls `what`.
    void ExpectTheHandAt(const Rect& face, const std::string& what) {
        const std::vector<Vector2> pointed = Get<FactoryGUI>().PointedAt();
        ASSERT_FALSE(pointed.empty());
        const Rect near{face.x - 8, face.y - 8, face.width + 16, face.height + 16};
        EXPECT_TRUE(near.Contains(pointed.front()))
            << "the hand points at " << pointed.front().x << "," << pointed.front().y << ", " << what << " is at "
            << face.x << "," << face.y;
    }

    /// Lifts the market's fog by a tap on its round sign, with the gold it asks, as the first chapter has it done.
    void LiftTheMarketsFog() {
        Get<RuntimeCurrencyDataService>().GainSC(5000);
        const auto banners = Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid("camp_cloud_0_UI");
        ASSERT_FALSE(banners.empty());
        LookAt(banners.front());
        player.Tap(Get<HUD_Service>().GetHUD(banners.front())->GetNode().Find("Container/confirmButton/unlocked"));
        player.WaitUntil("the market's fog lifted", [&] { return Done("chapter_camp_1"); });
    }

    /// In port as the opening ends, the market's fog lifted by its sign, and the words of the wheelwright's chapter
    /// begun: the wheelwright stands under that fog.
    void StartTheWheelwrightsChapterInTheOpenMarket() {
        ArriveInPortAsTheOpeningEnds();
        ReadWhatIsSaid();
        ASSERT_NO_FATAL_FAILURE(LiftTheMarketsFog());
        Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_camp_3,Main"});
        Get<TutorialService>().TryLoadTutorial("start_chapter_camp_3");
    }

    bool Collected(const std::string& chapterId) {
        return Lists::Contains(Get<RuntimeChaptersProgressionDataService>().GetCompletedChapters(), chapterId);
    }

    std::string heard;

    Ref<RuntimeChapterData> Chapter(const std::string& chapterId) {
        const auto& chapters =
            Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData()->currentChapters;
        if (chapters) {
            for (const Ref<RuntimeChapterData>& chapter : chapters->Values()) {
                if (chapter->chapterId == chapterId) {
                    return chapter;
                }
            }
        }
        return nullptr;
    }

    bool Done(const std::string& chapterId) {
        const Ref<RuntimeChapterData> chapter = Chapter(chapterId);
        return (chapter && chapter->completed) ||
               Lists::Contains(Get<RuntimeChaptersProgressionDataService>().GetCompletedChapters(), chapterId);
    }

    /// Taps a pirate of the tavern and pays the fee on their card.
    void HireAPirate() {
        Get<RuntimeCurrencyDataService>().GainSC(5000);
        Get<RuntimeCurrencyDataService>().GainHC(500);
        const auto before = Crew()->availableCrewMembers.size();
        for (const Ref<GameEntity>& pirate : Get<SceneSystem>().GetAllEntitiesWithType("crew")) {
            if (!pirate->hasCrewMember() || !pirate->hasView() ||
                Crew()->IsCrewMemberAvailable(pirate->objectId(), pirate->uniqueId())) {
                continue;
            }
            LookAt(pirate);
            Tap(pirate);
            player.WaitFor("crew_hud/hireButton", 5);
            player.Tap("crew_hud/hireButton");
            player.WaitUntil("the hire", [&] { return Crew()->availableCrewMembers.size() > before; });
            return;
        }
        FAIL() << "no pirate to hire in the tavern";
    }
};

// Marlow asked for a hire on the way to the Salty Dog, and the hire task opened only once the visit was collected:
// the pirate hired on arrival was never counted. Now his words ask for no hire before its task, and say where the
// tavern lies, which the chart names only once it has been visited.
TEST_F(ChapterOrderJourney, NoWordsAskForAHireBeforeItsTaskAndTheHireThatItAsksForIsCounted) {
    ArriveInPortBoundForTheTavern();
    const std::string toldInPort = ReadWhatIsSaid();
    EXPECT_EQ(toldInPort.find("hire"), std::string::npos) << toldInPort;
    EXPECT_NE(toldInPort.find("east of the port"), std::string::npos) << toldInPort;

    GoTo("tavern_level_2");
    ASSERT_TRUE(Done("chapter_camp_4"));
    CollectUnderTheTasks();
    ASSERT_TRUE(Chapter("chapter_camp_5"));
    // Its words wait until the Tasks are put away.
    player.Tap("quest_panel/closeButton");
    const std::string toldInTheTavern = ReadWhatIsSaid();
    EXPECT_NE(toldInTheTavern.find("pirate"), std::string::npos) << toldInTheTavern;

    CloseTheLevelUps();
    if (player.Sees("quest_panel/closeButton")) {
        player.Tap("quest_panel/closeButton");
        player.WaitUntilGone("quest_panel");
    }
    HireAPirate();
    EXPECT_TRUE(Done("chapter_camp_5"));
}

// On arrival at the Salty Dog nothing pointed at the pay, and a pirate hired before it was collected was never counted,
// since the hire task opens only with the next chapter. Now the hand leads to Tasks and to Collect first.
TEST_F(ChapterOrderJourney, OnArrivalAtTheTavernTheHandLeadsToThePayBeforeTheHireTaskOpens) {
    ArriveInPortBoundForTheTavern();
    ReadWhatIsSaid();
    GoTo("tavern_level_2");
    ASSERT_TRUE(Done("chapter_camp_4"));

    player.WaitFor("finger_pointer", 5);
    EXPECT_TRUE(player.Sees(Target::Text("The Salty Dog! Tap Tasks and collect, and then we'll pick a pirate.")));
    player.Tap("open_chapter_panel");
    player.WaitFor("questCollectButton", 5);
    player.WaitFor("finger_pointer", 5);
    player.Tap("questCollectButton");
    ASSERT_TRUE(Chapter("chapter_camp_5"));
    // The words of the hire wait until the Tasks are put away.
    player.Tap("quest_panel/closeButton");
    player.WaitUntilGone("quest_panel");
    ReadWhatIsSaid();
    CloseTheLevelUps();
    EXPECT_FALSE(Get<TutorialService>().IsTutorialActive());
    HireAPirate();
    EXPECT_TRUE(Done("chapter_camp_5"));
}

// East of the port lie two palm isles that the chart leaves unnamed, with the fog of the middle waters beyond them: a
// captain who steered east along the dotted line sailed past the tavern into the fog, and the chart said nothing of
// which isle it was. Now each sail until the ship has landed there draws an arrow on the water to the tavern, and the
// chart's words say which "?" isle it is.
TEST_F(ChapterOrderJourney, AnArrowOnTheWaterAndTheChartsWordsLeadToTheTavernUntilTheShipHasLandedThere) {
    ArriveInPortBoundForTheTavern();
    const std::string toldInPort = ReadWhatIsSaid();
    EXPECT_NE(toldInPort.find("arrow"), std::string::npos) << toldInPort;
    PlayerData()->currentZoneLevelId = "zone_level_1_rev";

    const PathMarkerSystem& path = Get<PathMarkerSystem>();
    player.Tap("goto_zone");
    player.WaitUntil("the ship at sea", [&] { return static_cast<bool>(Get<SceneSystem>().GetPlayerShip()); });
    const std::string toldAtSea = ReadWhatIsSaid();
    EXPECT_NE(toldAtSea.find("arrow"), std::string::npos) << toldAtSea;
    ASSERT_TRUE(path.Marker());
    EXPECT_EQ(path.Marker()->markerPath().target, Get<SceneSystem>().GetEntityWithObjectId("island_tavern"));

    player.Tap("mapButton");
    player.WaitFor("zone_map_panel/closeButton", 5);
    const std::string toldOnTheChart = ReadWhatIsSaid();
    EXPECT_NE(toldOnTheChart.find("\"?\" palm isle"), std::string::npos) << toldOnTheChart;
    player.Tap("zone_map_panel/closeButton");
    player.WaitUntilGone("zone_map_panel/closeButton");

    GoTo("tavern_level_2");
    ASSERT_TRUE(Done("chapter_camp_4"));
    GoTo("zone_level_1_rev");
    player.Wait(2);
    EXPECT_FALSE(player.Sees(Target::Text(toldAtSea)));
    EXPECT_FALSE(path.Marker());
}

// The mailbox's lesson opened only once something had been sold at the stall, long after the box had been opened for
// the bloom bomb and for letter after letter; "Check the mailbox" then stayed at 0, since a task counts only what is
// done while it runs. Now it opens with the market's pay, the first letter, and the box opened for the bomb counts.
TEST_F(ChapterOrderJourney, TheMailboxLessonOpensWithTheFirstLetterAndCountsTheBoxOpenedForTheBomb) {
    ArriveInPortAsTheOpeningEnds();
    ReadWhatIsSaid();
    ASSERT_NO_FATAL_FAILURE(LiftTheMarketsFog());
    CollectUnderTheTasks();
    ASSERT_TRUE(Chapter("chapter_tobias_1"));
    EXPECT_EQ(Chapter("chapter_tobias_1")->runtimeTaskData.front()->taskId, "open_the_mailbox");
    ASSERT_TRUE(Chapter("chapter_camp_2"));
    // As the Tasks are put away, Tobias speaks of the mailbox, and Marlow sends the player to it for the bomb.
    player.Tap("quest_panel/closeButton");
    player.WaitUntilGone("quest_panel");
    ReadWhatIsSaid();
    CloseTheLevelUps();

    // The last tap on the words may have fallen through to a workshop's card.
    if (player.Sees("object_info_panel/closeButton")) {
        player.Tap("object_info_panel/closeButton");
        player.WaitUntilGone("object_info_panel");
    }
    const auto boxes = Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid("mail_building_0");
    ASSERT_FALSE(boxes.empty());
    LookAt(boxes.front());
    Tap(boxes.front());
    player.WaitFor("mailbox_panel", 5);
    EXPECT_TRUE(Done("chapter_tobias_1"));
}

// Every chapter's words showed Marlow's face, Tobias's and Wren's too.
TEST_F(ChapterOrderJourney, EachChaptersWordsShowTheFaceOfWhoeverSpeaksThem) {
    ArriveWith("camp_island_level",
               {"chapter_A", "chapter_B", "chapter_C", "chapter_D", "chapter_E", "chapter_F", "chapter_G", "chapter_H",
                "chapter_I", "chapter_camp_1"},
               "chapter_camp_2");
    player.WaitFor("interactiveDialog", 5);
    EXPECT_EQ(Speaker(), "portrait_marlow");
    ReadWhatIsSaid();

    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_tobias_1,Three"});
    Get<TutorialService>().TryLoadTutorial("start_chapter_tobias_1");
    player.WaitFor("interactiveDialog", 5);
    EXPECT_EQ(Speaker(), "portrait_tobias");
    ReadWhatIsSaid();
}

// The Tasks closed after Collect when the next chapter had words to tell and stayed open when it had none, so the
// next tap fell on the island as often as on the list. Now they stay open, and the words wait for them to go.
TEST_F(ChapterOrderJourney, CollectingLeavesTheTasksOpenAndTheNextChaptersWordsWaitUntilTheyAreClosed) {
    ArriveInPortAsTheOpeningEnds();
    ReadWhatIsSaid();
    ASSERT_NO_FATAL_FAILURE(CollectTheMarketsFog());
    player.Wait(3);
    EXPECT_TRUE(player.Sees("quest_panel/closeButton"));
    EXPECT_FALSE(player.Sees("interactiveDialog"));

    player.Tap("quest_panel/closeButton");
    player.WaitUntilGone("quest_panel");
    player.WaitFor("interactiveDialog", 5);
    heard.clear();
    ReadWhatIsSaid();
    EXPECT_NE(heard.find("brine rot"), std::string::npos) << heard;
}

// A second collection on the same showing of the Tasks forgot the words that the first had left waiting for them.
TEST_F(ChapterOrderJourney, ASecondCollectionOnOneShowingOfTheTasksKeepsTheWordsOfTheFirst) {
    ArriveInPortAsTheOpeningEnds({"chapter_wren_0"});
    ReadWhatIsSaid();
    // Wren's sloop is built too; her next chapter, which has words of its own, waits for a later level.
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_wren_1,One"});
    Get<ChapterSystem>().SkipChapter("chapter_wren_1");
    ASSERT_TRUE(Done("chapter_wren_1"));

    ASSERT_NO_FATAL_FAILURE(CollectTheMarketsFog());
    player.WaitFor("questCollectButton", 5);
    player.Tap("questCollectButton");
    ASSERT_TRUE(Collected("chapter_wren_1"));
    player.Tap("quest_panel/closeButton");
    player.WaitUntilGone("quest_panel");
    heard.clear();
    ReadWhatIsSaid();
    EXPECT_NE(heard.find("Tobias, merchant"), std::string::npos) << heard;
    EXPECT_NE(heard.find("brine rot"), std::string::npos) << heard;
}

// Words that wait for the Tasks were lost when the game was closed before the Tasks were: the next start tells them.
TEST_F(ChapterOrderJourney, AGameClosedWithTheTasksOpenTellsTheWordsThatWaitedForThemWhenItStartsAgain) {
    ArriveInPortAsTheOpeningEnds();
    ReadWhatIsSaid();
    ASSERT_NO_FATAL_FAILURE(CollectTheMarketsFog());
    ASSERT_TRUE(player.Sees("quest_panel/closeButton"));

    player.Restart(TimeSpan::FromMinutes(1));
    heard.clear();
    ReadWhatIsSaid();
    EXPECT_NE(heard.find("Tobias, merchant"), std::string::npos) << heard;
    EXPECT_NE(heard.find("brine rot"), std::string::npos) << heard;
    EXPECT_TRUE(Get<RuntimeChaptersProgressionDataService>()
                    .GetRuntimeChapterProgressionData()
                    ->chaptersWaitingForTheTasks.empty());
    // Told once, they are not told again.
    player.Restart(TimeSpan::FromMinutes(1));
    heard.clear();
    ReadWhatIsSaid();
    EXPECT_EQ(heard, "");
}

// While Marlow's words waited for a tap they covered the screen, the hand's control and object too: the hand on the
// Hold button hid, since something lay over the button, and a tap on the mailbox that the hand showed only put the
// words away. What the hand shows takes the tap that the words ask for, and the words go with it.
TEST_F(ChapterOrderJourney, WhatTheHandShowsUnderWordsThatWaitForATapTakesTheTapAndTheWordsGo) {
    const std::vector<std::string> opening{"chapter_A", "chapter_B", "chapter_C", "chapter_D", "chapter_E",
                                           "chapter_F", "chapter_G", "chapter_H", "chapter_I"};
    struct Case {
        const char* chapter;
        std::vector<std::string> done;
        /// What the hand shows: a control's path, or else an object's id.
        const char* shown;
        const char* opens;
    };
    const Case cases[] = {
        {"chapter_camp_2", {"chapter_camp_1"}, "mail_building_0", "mailbox_panel"},
        {"chapter_camp_3", {"chapter_camp_1", "chapter_camp_2"}, "level_hud/inventory_button", "inventory_panel"},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.chapter);
        std::vector<std::string> done = opening;
        done.insert(done.end(), tried.done.begin(), tried.done.end());
        ArriveWith("camp_island_level", done, tried.chapter);
        const bool onAControl = std::string(tried.shown).find('/') != std::string::npos;
        // The line before the hand's is put away by a tap anywhere.
        player.WaitFor("interactiveDialog", 5);
        player.Wait(0.6);
        player.Tap(Vector2(960, 700));
        player.WaitUntil("the hand's line", [&] { return Get<TutorialService>().activeTut->StepIndex() == 1; });
        player.WaitFor("interactiveDialog", 5);
        player.Wait(0.6);
        ASSERT_TRUE(player.Sees("finger_pointer")) << "the hand hid under the words";
        const std::string words = player.TextOf("interactiveDialog/dialogText");
        if (onAControl) {
            player.Tap(tried.shown);
        } else {
            const auto objects = Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid(tried.shown);
            ASSERT_FALSE(objects.empty());
            Tap(objects.front());
        }
        player.WaitFor(tried.opens, 5);
        player.WaitUntilGone(Target::Text(words), 2);
        Get<GUIService>().ClosePanelView(tried.opens);
        player.WaitUntilGone(tried.opens);
    }
}

// Marlow's words were seen lying over what they name and the hand shows: the Crew button on Gull Rock, a fog's round
// sign in port, the mailbox, the Hold's button. In the window of that game, as each chapter that shows a hand is told,
// on no frame do the words lie over what the hand shows, the object's badge with it.
TEST_F(ChapterOrderJourney, AsEachChapterIsToldMarlowsWordsNeverLieOverWhatTheHandShows) {
    struct Told {
        std::string level;
        std::string chapter;
        std::vector<std::string> before;
    };
    std::vector<std::string> done{"chapter_A", "chapter_B", "chapter_C", "chapter_D", "chapter_E",
                                  "chapter_F", "chapter_G", "chapter_H", "chapter_I"};
    std::vector<Told> told;
    for (const char* chapter : {"chapter_camp_1", "chapter_camp_2", "chapter_camp_3", "chapter_camp_4",
                                "chapter_camp_5", "chapter_camp_6", "chapter_camp_7", "chapter_camp_8"}) {
        told.push_back({"camp_island_level", chapter, done});
        done.emplace_back(chapter);
    }
    // Last, since its words end waiting for a palm to be tapped.
    told.push_back({"island_level_tut_rev_3",
                    "chapter_E",
                    {"chapter_A", "chapter_B", "chapter_C", "chapter_D", "chapter_wren_0"}});
    WordsOverTheHand covered;
    // A chapter's words are told once in a game: the narrow window, where the words have least room.
    Screen::Resize(1280, 720);
    for (const Told& chapter : told) {
        SCOPED_TRACE(chapter.chapter);
        ArriveWith(chapter.level, chapter.before, chapter.chapter);
        player.WaitFor("interactiveDialog", 5);
        covered.Clear();
        ReadWhatIsSaid();
        EXPECT_EQ(covered.frames, 0) << "first " << covered.first;
    }
    Screen::Resize(1920, 1080);
}

// Collecting a chapter in the Tasks started the next, and its task's toast came up at once over the Tasks' shade, half
// under the screen's ribbon. A toast that comes while the Tasks are open waits for them to close, with the latest
// figure of its task, and then shows as any other.
TEST_F(ChapterOrderJourney, ATasksToastThatComesWhileTheTasksAreOpenWaitsForThemToClose) {
    GoTo("camp_island_level");
    Screen::Resize(1280, 720);
    player.WaitFor("level_hud", 10);
    const auto toast = [](int done) {
        return QuestNotification("task_merge_log_piles", nullptr, "Quests/Title", 2, {done}, true);
    };
    Get<GUIService>().OpenPanelView("quest_panel");
    player.WaitFor("quest_panel/closeButton", 5);
    const char* shots = std::getenv("TOAST_SHOTS");
    for (const int done : {0, 1}) {
        EventDispatcherService<QuestNotification>::Dispatch(Constants::EVENT_QUEST_NOTIFICATION, toast(done));
        player.Wait(0.5);
        EXPECT_FALSE(player.Sees("notificationObject")) << "a toast over the open Tasks";
    }
    if (shots) {
        player.Shot(std::string(shots) + "/toast_over_tasks.png");
    }
    player.Tap("quest_panel/closeButton");
    player.WaitUntilGone("quest_panel", 5);
    player.WaitFor("notificationObject", 2);
    if (shots) {
        player.Shot(std::string(shots) + "/toast_after_tasks.png");
    }
    EXPECT_EQ(player.TextOf("notificationObject/progressText"), "1 / 2");
    EXPECT_TRUE(player.Sees("notificationObject/newQuestTag"));
    Screen::Resize(1920, 1080);
}

// The toast of "Check the mailbox" came up over the mailbox that the hand pointed at. A toast slides along its row out
// of the way of what the hand shows, and of the hand, and goes home once the hand has gone.
TEST_F(ChapterOrderJourney, ATasksToastMakesWayForTheHandAndWhatItShows) {
    GoTo("camp_island_level");
    Screen::Resize(1280, 720);
    player.WaitFor("level_hud", 10);
    EventDispatcherService<QuestNotification>::Dispatch(
        Constants::EVENT_QUEST_NOTIFICATION,
        QuestNotification("task_merge_log_piles", nullptr, "Quests/Title", 2, {0}, true));
    player.WaitFor("notificationObject", 2);
    player.Wait(0.5);
    const auto toast = [&] { return player.RectOf("notificationObject/notificationButton"); };
    const Rect home = toast();
    FactoryGUI& fingers = Get<FactoryGUI>();
    // The fingers' places are on the 1920 x 1080 screen.
    const float toReference = 1920.0f / 1280;
    fingers.PointFingerToScreenPos({home.Center().x * toReference, home.Center().y * toReference}, 0);
    for (int frame = 0; frame < 40; ++frame) {
        player.Step(1);
        const std::vector<Rect> reach = fingers.FingerReach();
        ASSERT_FALSE(reach.empty());
        for (const Rect& hand : reach) {
            ASSERT_FALSE(toast().Overlaps(hand)) << "frame " << frame;
        }
        ASSERT_NEAR(toast().y, home.y, 1) << "along its row, frame " << frame;
    }
    fingers.DisablePointerFinger();
    player.Step(2);
    EXPECT_EQ(toast(), home);
    Screen::Resize(1920, 1080);
}

// The hand on a button hides while a screen lies over the button. Under words that waited for a tap it never came back
// once the screen had gone: the words' cover lay over the button in its stead.
TEST_F(ChapterOrderJourney, AHandOnAButtonComesBackOverTheWordsOnceAScreenOverTheButtonHasGone) {
    ArriveWith("camp_island_level",
               {"chapter_A", "chapter_B", "chapter_C", "chapter_D", "chapter_E", "chapter_F", "chapter_G", "chapter_H",
                "chapter_I", "chapter_camp_1", "chapter_camp_2"},
               "chapter_camp_3");
    player.WaitFor("interactiveDialog", 5);
    player.Wait(0.6);
    player.Tap(Vector2(960, 700));
    player.WaitUntil("the hand's line", [&] { return Get<TutorialService>().activeTut->StepIndex() == 1; });
    player.WaitFor("finger_pointer", 5);

    Get<GUIService>().OpenPanelView("quest_panel");
    player.WaitUntilGone("finger_pointer", 5);
    Get<GUIService>().ClosePanelView("quest_panel");
    player.WaitUntilGone("quest_panel", 5);
    player.WaitFor("finger_pointer", 5);
    ASSERT_TRUE(player.Sees("interactiveDialog"));
    player.Tap("level_hud/inventory_button");
    player.WaitFor("inventory_panel", 5);
}

// The tap that opened the mailbox, as Tobias's hand asked, put his words away and at once brought Marlow's about the
// rot on the island, over the open mailbox, and then "Tap the mailbox" with the hand on the mailbox behind it; the tap
// on the Hold did the same with "Tap the wheelwright", the hand pointing through the Hold. Words that send the player
// to the island wait until the screen that the tap opened is put away, and the hand then shows what they name.
TEST_F(ChapterOrderJourney, WordsAboutTheIslandWaitUntilTheScreenThatTheHandsTapOpenedIsPutAway) {
    struct Case {
        const char* opens;
        const char* toldOnceItGoes;
    };
    const Case cases[] = {{"mailbox_panel", "Tap the mailbox"}, {"inventory_panel", "Tap the wheelwright"}};
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.opens);
        if (std::string(tried.opens) == "mailbox_panel") {
            ArriveInPortAsTheOpeningEnds();
            ReadWhatIsSaid();
            ASSERT_NO_FATAL_FAILURE(CollectTheMarketsFog());
            player.Tap("quest_panel/closeButton");
            player.WaitUntilGone("quest_panel");
            // Tobias's words, with the hand on the mailbox.
            player.WaitFor("interactiveDialog", 5);
            player.WaitFor("finger_pointer", 5);
            const auto boxes = Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid("mail_building_0");
            ASSERT_FALSE(boxes.empty());
            Tap(boxes.front());
        } else {
            ASSERT_NO_FATAL_FAILURE(StartTheWheelwrightsChapterInTheOpenMarket());
            player.WaitFor("interactiveDialog", 5);
            player.Wait(0.6);
            player.Tap(Vector2(960, 700));
            player.WaitUntil("the Hold's line", [&] { return Get<TutorialService>().activeTut->StepIndex() == 1; });
            player.WaitFor("finger_pointer", 5);
            player.Wait(0.6);
            player.Tap("level_hud/inventory_button");
        }
        player.WaitFor(tried.opens, 5);
        player.Wait(3);
        EXPECT_FALSE(player.Sees("interactiveDialog")) << player.TextOf("interactiveDialog/dialogText");
        EXPECT_FALSE(player.Sees("finger_pointer"));

        player.Tap(std::string(tried.opens) + "/closeButton");
        player.WaitUntilGone(tried.opens);
        player.WaitFor("interactiveDialog", 5);
        heard.clear();
        std::string last;
        for (int line = 0; line < 4 && heard.find(tried.toldOnceItGoes) == std::string::npos; ++line) {
            player.WaitFor("interactiveDialog", 5);
            player.Wait(0.6);
            last = player.TextOf("interactiveDialog/dialogText");
            heard += last + "\n";
            if (last.find(tried.toldOnceItGoes) == std::string::npos) {
                player.Tap(Vector2(960, 700));
                player.Wait(1);
            }
        }
        EXPECT_NE(heard.find(tried.toldOnceItGoes), std::string::npos) << heard;
        // The line that sends the player to the island shows its hand over a screen that nothing covers.
        EXPECT_FALSE(Get<GUIService>().IsAScreenOpen());
        player.WaitFor("finger_pointer", 3);
        ReadWhatIsSaid();
    }
}

// At 1280 x 720 "Tap the round sign on the fog" came with the hand on the Crew button's corner: the sign had stepped
// out from under the buttons, and the hand pointed where it would have hung, while the words lay over half of the sign.
// The hand points at the sign where it is drawn, and the words keep off it.
TEST_F(ChapterOrderJourney, TheHandOnTheFogsRoundSignPointsAtItWhereItIsDrawnAndTheWordsKeepOffIt) {
    // The window of that game; the words of the port's first chapter are told once in a game.
    Screen::Resize(1280, 720);
    {
        ArriveInPortAsTheOpeningEnds();
        player.WaitFor("interactiveDialog", 5);
        player.Wait(0.6);
        player.Tap(Vector2(960, 700));
        player.WaitUntil("the sign's line", [&] { return Get<TutorialService>().activeTut->StepIndex() == 1; });
        player.WaitFor("finger_pointer", 5);
        player.Wait(1);
        const Handle<Node> sign = FogSign("camp_cloud_0_UI");
        ASSERT_TRUE(sign);
        const Rect face = sign->GetScript<RectTransform>()->WorldRect();
        ASSERT_NO_FATAL_FAILURE(ExpectTheHandAt(face, "the sign"));
        const Rect words = Get<GUIService>()
                               .GetPanelView<GUIPanelView>("tutorial_panel")
                               ->GetNode()
                               .FindDescendant("interactiveDialog")
                               ->GetScript<RectTransform>()
                               ->WorldRect();
        EXPECT_FALSE(words.Overlaps(face));
        // The sign takes the tap that the words ask for, and they go with it.
        const std::string said = player.TextOf("interactiveDialog/dialogText");
        Get<RuntimeCurrencyDataService>().GainSC(5000);
        player.Tap(sign->Find("unlocked"));
        player.WaitUntil("the market's fog lifted", [&] { return Done("chapter_camp_1"); });
        player.WaitUntilGone(Target::Text(said), 2);
    }
    Screen::Resize(1920, 1080);
}

// "Tap the shrine to see what it wants." came with the shrine off the screen, and so without a hand: the player had to
// remember where it stood. The camera brings what the hand points at into view, and the hand keeps with it.
TEST_F(ChapterOrderJourney, TheCameraBringsWhatTheHandPointsAtIntoViewAndTheHandKeepsWithIt) {
    ASSERT_NO_FATAL_FAILURE(StartTheWheelwrightsChapterInTheOpenMarket());
    const auto wheelwrights = Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid("T1_converter_0_lvl_0");
    ASSERT_FALSE(wheelwrights.empty());
    const Ref<GameEntity> wheelwright = wheelwrights.front();
    for (int line = 0; line < 2; ++line) {
        player.WaitFor("interactiveDialog", 5);
        player.Wait(0.6);
        player.Tap(Vector2(960, 700));
        player.WaitUntil("the next line", [&] { return Get<TutorialService>().activeTut->StepIndex() == line + 1; });
        // Away from the wheelwright as its line comes up.
        if (line == 0) {
            LookAt(wheelwright->position() + Vector3(60, 0, 60));
        }
    }
    const auto onScreen = [&] {
        const Vector3 at = Get<FactoryGUI>().ToScreen(wheelwright->HUDPivot());
        return Rect::FromMinMax({}, Screen::Size()).Contains(Vector2{at.x, at.y});
    };
    player.WaitUntil("the wheelwright in view", onScreen, 5);
    player.Wait(1.5);
    ASSERT_TRUE(player.Sees("finger_pointer"));
    const Vector3 at = Get<FactoryGUI>().ToScreen(wheelwright->HUDPivot());
    const std::vector<Vector2> pointed = Get<FactoryGUI>().PointedAt();
    ASSERT_FALSE(pointed.empty());
    EXPECT_LT((pointed.front() - Vector2{at.x, at.y}).Magnitude(), 2.0F);
    ReadWhatIsSaid();
}

// On Gull Rock, "Tap a palm and he'll prove it" was put away by the next tap, the next line sent the player to Crew,
// and nothing after said to chop the palm that the task asks for. Now the palm comes last, the hand shows one, and the
// words wait until a palm is tapped.
TEST_F(ChapterOrderJourney, OnGullRockTheHandShowsAPalmAndTheWordsWaitUntilOneIsTapped) {
    // Whoever the castaway turns out to be, lad or lass, the words fit.
    ASSERT_NO_FATAL_FAILURE(MeetTheCastawayOnGullRock());
    player.WaitFor("finger_pointer", 5);
    player.Wait(1.5);
    const auto palms = Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid("wood_raw_0");
    ASSERT_FALSE(palms.empty());
    const std::vector<Vector2> pointed = Get<FactoryGUI>().PointedAt();
    ASSERT_FALSE(pointed.empty());
    const auto pointedAt = std::find_if(palms.begin(), palms.end(), [&](const Ref<GameEntity>& palm) {
        const Vector3 at = Get<FactoryGUI>().ToScreen(palm->HUDPivot());
        return (pointed.front() - Vector2{at.x, at.y}).Magnitude() < 2.0F;
    });
    ASSERT_NE(pointedAt, palms.end()) << "the hand points at no palm";
    EXPECT_FALSE(Done("chapter_E"));
    player.Wait(3);
    EXPECT_TRUE(Get<TutorialService>().IsTutorialActive()) << "the words wait for the palm";

    // At sea there is no palm to tap: the words and the hand wait for the next landing among palms.
    GoTo("zone_level_0_rev");
    player.Wait(2);
    EXPECT_FALSE(player.Sees(Target::Text("Now tap a palm, and let the castaway prove it.")));
    EXPECT_FALSE(player.Sees("finger_pointer"));
    GoTo("island_level_tut_rev_3");
    player.WaitFor(Target::Text("Now tap a palm, and let the castaway prove it."), 5);
    player.WaitFor("finger_pointer", 5);
    const auto palmsAgain = Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid("wood_raw_0");
    ASSERT_FALSE(palmsAgain.empty());
    Tap(palmsAgain.front());
    player.WaitUntil(
        "the words put away", [&] { return !Get<TutorialService>().IsTutorialActive(); }, 5);
}

// The castaway's first words put away the arrow's words that lead to Gull Rock, and then wait until a palm is tapped.
// A game closed meanwhile had not kept that: on the next sail Marlow said again to steer for Gull Rock.
TEST_F(ChapterOrderJourney, AGameClosedWhileTheWordsWaitForAPalmSendsNobodyBackToGullRock) {
    Get<TutorialService>().ForceCompleteTutorial("start_chapter_D", /*flush=*/true);
    ASSERT_NO_FATAL_FAILURE(MeetTheCastawayOnGullRock());
    player.Restart(TimeSpan::FromMinutes(1));
    GoTo("zone_level_0_rev");
    player.Wait(3);
    EXPECT_FALSE(
        player.Sees(Target::Text("Gull Rock is where the arrow points. Steer along it and sail right up to "
                                 "the rock: we land by ourselves, or tap Land once we're close.")));
    const auto& told = Get<TutorialService>().activeTut;
    EXPECT_FALSE(told && told->Id() == "gull_rock_route");
}

// "Steer along it and tap Land once we're close", said at sea on the way to the Salty Dog, while a ship that sails up
// to an isle lands on it by herself: a player who held the stick towards the tavern landed there with no tap on Land.
// The words say both ways, and the ship steered at the isle lands without a tap.
TEST_F(ChapterOrderJourney, TheWordsOnTheWayToTheTavernSayThatTheShipLandsByHerselfAsSheDoes) {
    ArriveInPortBoundForTheTavern();
    ReadWhatIsSaid();
    PlayerData()->currentZoneLevelId = "zone_level_1_rev";
    player.Tap("goto_zone");
    player.WaitUntil("the ship at sea", [&] { return static_cast<bool>(Get<SceneSystem>().GetPlayerShip()); });
    const std::string toldAtSea = ReadWhatIsSaid();
    EXPECT_NE(toldAtSea.find("we land by ourselves"), std::string::npos) << toldAtSea;
    const std::string asked = Get<DataProviderSystem>().GetTaskData("visit_the_tavern")->tooltip;
    EXPECT_NE(Localization::Translate(asked).find("sail right up to it to land"), std::string::npos) << asked;

    // A little way off the isle, and then the stick held towards it.
    const Ref<GameEntity> ship = Get<SceneSystem>().GetPlayerShip();
    const Ref<GameEntity> tavern = Get<SceneSystem>().GetEntityWithObjectId("island_tavern");
    ASSERT_TRUE(tavern);
    ship->viewObject()->SetPosition(tavern->position() + Vector3{-10, 0, 0});
    player.Wait(0.5);
    const Handle<Camera> camera = Get<CameraService>().activeCamera();
    const Vector2 from = camera->WorldToScreenPoint(ship->position()).XY();
    const Vector2 towards = camera->WorldToScreenPoint(tavern->position()).XY();
    const Vector2 middle = Screen::Size() / 2;
    player.TouchDown(middle);
    player.MoveTo(middle + (towards - from).Normalized() * 200, 0.3);
    player.WaitUntil(
        "the ship landed at the tavern", [&] { return Done("chapter_camp_4"); }, 20);
    player.Release();
}

// "Collect the chapter under Tasks once ashore", said at sea as the second raider sank, sent the player home for what
// the Tasks offer at sea as well. The words say where to collect it, and it is collected there.
TEST_F(ChapterOrderJourney, WithBothRaidersSunkTheChapterIsCollectedUnderTasksAtSeaAsTheWordsSay) {
    ArriveWith("zone_level_0_rev", {"chapter_A", "chapter_B", "chapter_C", "chapter_D", "chapter_E", "chapter_F"},
               "chapter_G");
    ReadWhatIsSaid();
    std::vector<Ref<GameEntity>> raiders;
    player.WaitUntil("the raiders", [&] {
        raiders = Get<SceneSystem>().GetAllEntitiesWithObjectId("zone_enemy_bully");
        return raiders.size() == 2 &&
               std::ranges::all_of(raiders, [](const Ref<GameEntity>& each) { return each->hasZoneObjectStats(); });
    });
    for (const Ref<GameEntity>& raider : raiders) {
        raider->zoneObjectStats().Hp = 0;
    }
    player.WaitUntil(
        "the chapter done", [&] { return Done("chapter_G"); }, 10);
    heard.clear();
    ReadWhatIsSaid();
    EXPECT_NE(heard.find("Collect the chapter under Tasks."), std::string::npos) << heard;
    EXPECT_EQ(heard.find("ashore"), std::string::npos) << heard;

    ASSERT_EQ(PlayerData()->currentLevelId, "zone_level_0_rev");
    player.Tap("zone_hud/questButton");
    player.WaitFor("questCollectButton", 5);
    player.Tap("questCollectButton");
    player.WaitUntil(
        "the chapter collected", [&] { return Collected("chapter_G"); }, 5);
}

// "Tap the round sign on that fog there" was said at the Salty Dog, where there is no fog; back in port two signs stood
// on the fog and nothing showed which was the yard's. The words name the sign, and back in port the hand shows it
// until that fog has lifted.
TEST_F(ChapterOrderJourney, BackInPortTheHandShowsTheYardsSignUntilItsFogHasLifted) {
    ArriveWith("tavern_level_2",
               {"chapter_A", "chapter_B", "chapter_C", "chapter_D", "chapter_E", "chapter_F", "chapter_G", "chapter_H",
                "chapter_I", "chapter_camp_1", "chapter_camp_2", "chapter_camp_3", "chapter_camp_4", "chapter_camp_5"},
               "chapter_camp_6");
    const std::string toldAtTheTavern = ReadWhatIsSaid();
    EXPECT_NE(toldAtTheTavern.find("the round sign marked 4"), std::string::npos) << toldAtTheTavern;
    EXPECT_FALSE(Get<TutorialService>().IsTutorialActive());

    GoTo("camp_island_level");
    player.WaitFor(Target::Text("The yard is under the round sign marked 4. Tap it and the fog makes way."), 10);
    player.WaitFor("finger_pointer", 5);
    player.Wait(1.5);
    const Handle<Node> sign = FogSign("camp_cloud_1_UI");
    ASSERT_TRUE(sign);
    const Rect face = sign->GetScript<RectTransform>()->WorldRect();
    ASSERT_NO_FATAL_FAILURE(ExpectTheHandAt(face, "the yard's sign"));
    Get<RuntimeCurrencyDataService>().GainSC(5000);
    player.Tap(sign->Find("unlocked"));
    player.WaitUntil("the yard's fog lifted", [&] { return Done("chapter_camp_6"); });
    player.WaitUntil(
        "the words put away", [&] { return !Get<TutorialService>().IsTutorialActive(); }, 5);
    // And not told again at the next landing.
    GoTo("tavern_level_2");
    GoTo("camp_island_level");
    player.Wait(3);
    EXPECT_FALSE(Get<TutorialService>().IsTutorialActive());
    EXPECT_FALSE(player.Sees("finger_pointer"));
}

// The raiders spill crates before the flotsam task opens, and a task counts only what is done while it is open: a
// crate fished on the way left it at nothing, with no word why. The task's own words say that only crates from now on
// count.
TEST_F(ChapterOrderJourney, TheFlotsamTaskSaysThatOnlyCratesFishedFromNowOnCount) {
    TaskEvents::Dispatch(TaskType::CollectInZoneType, "resource_ship_loot");
    ArriveWith("island_level_tut_rev_3",
               {"chapter_A", "chapter_B", "chapter_C", "chapter_D", "chapter_E", "chapter_F", "chapter_G",
                "chapter_wren_0", "chapter_wren_1"},
               "chapter_H");
    player.Tap("open_chapter_panel");
    player.WaitFor(Target::Text("Fish out two crates"), 5);
    EXPECT_TRUE(player.Sees(Target::Text("0/2"))) << "a crate fished before the task is not counted";
    player.Tap("template_quest_component[0]/toolTipButton");
    player.WaitFor("toolTipDescription", 5);
    const std::string tip = player.TextOf("toolTipDescription");
    EXPECT_TRUE(Strings::Contains(tip, "from now on")) << tip;
    TaskEvents::Dispatch(TaskType::CollectInZoneType, "resource_ship_loot");
    player.WaitFor(Target::Text("1/2"), 5);
}

// Told in port, the yard's chapter has its hand on the yard's sign, and the fog was lifted there and then: the words
// that bring the sign back to mind on a landing in port were told once more on the next, with no sign left to tap.
TEST_F(ChapterOrderJourney, TheYardsSignIsNotNamedAgainOnceItsFogHasLifted) {
    ArriveWith("camp_island_level",
               {"chapter_A", "chapter_B", "chapter_C", "chapter_D", "chapter_E", "chapter_F", "chapter_G", "chapter_H",
                "chapter_I", "chapter_camp_1", "chapter_camp_2", "chapter_camp_3", "chapter_camp_4", "chapter_camp_5"},
               "chapter_camp_6");
    ReadWhatIsSaid();
    Get<RuntimeCurrencyDataService>().GainSC(5000);
    const auto banners = Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid("camp_cloud_1_UI");
    ASSERT_FALSE(banners.empty());
    LookAt(banners.front());
    player.Tap(Get<HUD_Service>().GetHUD(banners.front())->GetNode().Find("Container/confirmButton/unlocked"));
    player.WaitUntil("the yard's fog lifted", [&] { return Done("chapter_camp_6"); });

    GoTo("tavern_level_2");
    GoTo("camp_island_level");
    player.Wait(3);
    EXPECT_FALSE(player.Sees(Target::Text("The yard is under the round sign marked 4. Tap it and the fog makes way.")));
    EXPECT_FALSE(player.Sees("finger_pointer"));
    EXPECT_FALSE(Get<TutorialService>().IsTutorialActive());
}

// "That grey crust is brine rot" came with nothing to show which cells were meant. The hand shows a patch of it, one
// that no fog hides.
TEST_F(ChapterOrderJourney, AsMarlowNamesTheBrineRotTheHandShowsAPatchOfIt) {
    ASSERT_NO_FATAL_FAILURE(BeginTheRotsChapter());
    ASSERT_TRUE(ReadOnUntilTheWordsSay("brine rot"));
    player.WaitFor("finger_pointer", 5);
    player.Wait(1.5);
    const std::vector<Vector2> pointed = Get<FactoryGUI>().PointedAt();
    ASSERT_FALSE(pointed.empty());
    Ref<GameEntity> rot;
    for (const Ref<GameEntity>& patch : Get<SceneSystem>().GetAllEntitiesWithType("dead_land")) {
        const Vector3 at = Get<FactoryGUI>().ToScreen(patch->HUDPivot());
        if ((pointed.front() - Vector2{at.x, at.y}).Magnitude() < 2.0F) {
            rot = patch;
        }
    }
    ASSERT_TRUE(rot) << "the hand points at no brine rot";
    for (const Ref<GameEntity>& fog : Get<SceneSystem>().GetAllEntitiesWithType("cloud")) {
        EXPECT_FALSE(fog->hasGrid() && fog->grid().pivot == rot->grid().pivot) << "the rot shown lies under fog";
    }
}

// The wheelwright's words ended by sending the player to tap it, and Tobias then spoke of selling over its open order
// card: two things at once, and "put it on the mat" named nothing. His words wait until the card is put away.
TEST_F(ChapterOrderJourney, TheNextChaptersWordsWaitUntilTheCardThatTheLastWordsOpenedIsPutAway) {
    ASSERT_NO_FATAL_FAILURE(BeginTheRotsChapter({"chapter_tobias_1"}));
    ReadWhatIsSaid();
    // As the mailbox's lesson, collected before the rot was healed, leaves it.
    Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData()->chaptersWaitingToStart = {
        "chapter_tobias_2"};
    TaskEvents::Dispatch(TaskType::HealLand, "dead_land_object_0");
    ASSERT_TRUE(Done("chapter_camp_2"));
    CollectUnderTheTasks();
    ASSERT_TRUE(Chapter("chapter_camp_3"));
    ASSERT_TRUE(Chapter("chapter_tobias_2"));
    player.Tap("quest_panel/closeButton");
    player.WaitUntilGone("quest_panel");
    const auto wheelwrights = Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid("T1_converter_0_lvl_0");
    ASSERT_FALSE(wheelwrights.empty());
    ASSERT_TRUE(ReadOnUntilTheWordsSay("Tap the wheelwright"));
    Tap(wheelwrights.front());
    player.WaitFor("converter_hud", 5);
    player.WaitUntilGone(Target::Text("Tap the wheelwright to see its order."), 5);
    for (int frame = 0; frame < 90; ++frame) {
        ASSERT_FALSE(player.Sees("interactiveDialog"))
            << "words over the wheelwright's card: " << player.TextOf("interactiveDialog/dialogText");
        player.Wait(1.0 / 30);
    }
    player.Tap(Vector2(100, 540));
    player.WaitUntilGone("converter_hud", 5);
    player.WaitFor("interactiveDialog", 5);
    EXPECT_EQ(Speaker(), "portrait_tobias");
    ReadWhatIsSaid();
    EXPECT_NE(heard.find("Put goods you can spare on the mat in front of my stall and tap Sell."), std::string::npos)
        << heard;
}

// A quick stroke of a Log Pile onto the wheelwright did nothing and said nothing: it began as Tobias's next words came
// up, and their press, which puts them away, took the whole stroke with it. The press is still theirs, and a tap goes
// no further; a stroke carries what it began on.
TEST_F(ChapterOrderJourney, AStrokeBegunAsWordsWaitForATapPutsThemAwayAndCarriesWhatItBeganOn) {
    ArriveInPortAsTheOpeningEnds();
    ReadWhatIsSaid();
    ASSERT_NO_FATAL_FAILURE(LiftTheMarketsFog());
    const auto wheelwrights = Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid("T1_converter_0_lvl_0");
    ASSERT_FALSE(wheelwrights.empty());
    const Ref<GameEntity> wheelwright = wheelwrights.front();
    const Ref<GameEntity> free = Grid().GetClosestCell(wheelwright->grid().pivot, /*empty=*/true);
    ASSERT_TRUE(free);
    const Ref<GameEntity> pile = Put("wood_2", free->cell().row, free->cell().column);
    // Where a finger finds each, taken while nothing covers them.
    const Vector3 from = PointOn(pile);
    const Vector3 to = PointOn(wheelwright);
    Execute({.type = "INITIALISE_CHAPTER", .output = "chapter_camp_3,Main"});
    Get<TutorialService>().TryLoadTutorial("start_chapter_camp_3");
    player.WaitFor("interactiveDialog", 5);
    player.Wait(1);
    const std::string said = player.TextOf("interactiveDialog/dialogText");
    const auto pixel = [&](Vector3 point) {
        const Vector3 at = Get<FactoryGUI>().ToScreen(point);
        return Vector2{at.x, at.y};
    };
    // As the player's hand did it: down, a moment, a stroke of a third of a second, a moment, up.
    player.TouchDown(pixel(from));
    player.Wait(0.15);
    player.MoveTo(pixel(to), 0.36);
    player.Wait(0.15);
    player.Release();
    player.WaitUntil(
        "the pile taken", [&] { return !pile->isEnabled(); }, 3);
    EXPECT_FALSE(player.Sees(Target::Text(said))) << "the press put the words away";
}

}  // namespace
}  // namespace brinehold
