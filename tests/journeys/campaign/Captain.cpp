#include "journeys/campaign/Captain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <tuple>
#include <utility>

#include "commands/dispatch/CommandRecords.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/records/equipment/EquipmentData.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/island/MergeComboData.h"
#include "data/records/progression/TutorialStep.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/InventoryService.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/grid/SceneSystem.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "island_hud/orders/OrderListComponentHUD.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/controls/Button.h"
#include "progression/tutorial/ActiveTutorial.h"
#include "progression/tutorial/TutorialService.h"
#include "support/platform/driver/DriverError.h"
#include "ui/gui/GUIService.h"

namespace brinehold {

namespace {

/// The threads in the order the captain attends to them: the story first.
constexpr ChapterThreadType Threads[] = {ChapterThreadType::Main, ChapterThreadType::One, ChapterThreadType::Two,
                                         ChapterThreadType::Three};

/// The toast of a task's progress, on the island's HUD and on the sea's.
constexpr char Toast[] = "notificationObject/showAnimation";
/// What covers the screen while Marlow's words wait for a tap.
constexpr char WordsUp[] = "tutorial_panel/dialogs/tapCatcher";

/// A tutorial action that points the finger at an interface element names it as "panel.view".
std::string PointedElement(const std::vector<std::string>& actions) {
    for (const std::string& action : actions) {
        if (action.starts_with("pointFinger?")) {
            const std::string target = action.substr(std::string("pointFinger?").size());
            if (Strings::Contains(target, ".")) {
                return Strings::Replace(target, ".", "/");
            }
        }
    }
    return "";
}

/// Where a steering stroke begins. One that begins on a plate or a button steers nothing, as a rival's plate with its
/// Attack button can lie over the ship in the middle of the screen: the stroke begins on the water nearest the
/// middle instead, on rings further and further out, with the whole stroke on the screen.
Vector2 OpenWaterForAStroke(Vector2 push) {
    constexpr float Ring = 150;
    constexpr float Edge = 20;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const Vector2 middle{width / 2, height / 2};
    const auto onScreen = [&](float x, float y) {
        return x > Edge && x < width - Edge && y > Edge && y < height - Edge;
    };
    for (int ring = 0; ring <= 3; ++ring) {
        const int points = ring == 0 ? 1 : 8;
        for (int point = 0; point < points; ++point) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(point) / static_cast<float>(points);
            const Vector2 from{middle.x + Ring * static_cast<float>(ring) * std::cos(angle),
                               middle.y + Ring * static_cast<float>(ring) * std::sin(angle)};
            if (onScreen(from.x, from.y) && onScreen(from.x + push.x, from.y + push.y) && !Widgets::HitTest(from)) {
                return from;
            }
        }
    }
    return middle;
}

}  // namespace

Captain::Captain(const PlayerOptions& options) : IslandTest(options) {
    // The captain looks at the screen many times between two touches, and changes nothing but by touching.
    player.ReadTheScreenOncePerFrame();
    LearnTheOpeningSkills();
    LearnTheVoyageSkills();
    LearnTheCampSkills();
    LearnTheTavernSkills();
    LearnTheSeaSkills();
    LearnTheLateSkills();
    LearnTheYardSkills();
    LearnTheShopSkills();
    LearnTheFleetSkills();
    LearnTheDuelSkills();
    LearnTheShipSkills();
    LearnTheCraftsSkills();
    LearnTheOdessaSkills();
    LearnTheSouthSkills();
    LearnTheWestSkills();
}

void Captain::WatchTheStory() {
    for (int scene = 0; scene < 8 && player.Sees("intro_tutorial_panel"); ++scene) {
        player.WaitFor("tapToContinue");
        player.Tap("tap_to_continue");
    }
    player.WaitUntilGone("intro_tutorial_panel");
}

void Captain::PlayTheOpening() {
    WatchTheStory();
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_B"));
    player.Restart(TimeSpan::FromMinutes(5));
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_wren_1"));
    EXPECT_TRUE(IsChapterDone("chapter_B"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_E"));
    EXPECT_EQ(Here(), "island_level_tut_rev_3");
    HearTheTutorialOut();
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_G"));
    ASSERT_NO_FATAL_FAILURE(PlayUntilChapter("chapter_I"));
    // Marlow has told where the port lies; the way there outlasts a restart.
    HearTheTutorialOut();
    player.Restart(TimeSpan::FromMinutes(2));
    ASSERT_NO_FATAL_FAILURE(PlayUntilDone("chapter_I"));
    EXPECT_EQ(Here(), "camp_island_level");
}

void Captain::PlayUntilChapter(const std::string& chapterId, int moveLimit) {
    PlayUntil("reach " + chapterId, moveLimit, [&] {
        const auto open = OpenChapters();
        return IsChapterDone(chapterId) || std::any_of(open.begin(), open.end(), [&](const auto& chapter) {
                   return chapter->chapterId == chapterId;
               });
    });
}

void Captain::PlayUntilDone(const std::string& chapterId, int moveLimit) {
    PlayUntil("finish " + chapterId, moveLimit, [&] { return IsChapterDone(chapterId); });
}

void Captain::PlayUntil(const std::string& goal, int moveLimit, const std::function<bool()>& reached) {
    int missed = 0;
    stretchGoal = goal;
    stretchMoves.clear();
    for (int move = 0; move < moveLimit; ++move) {
        if (reached()) {
            EndTheStretch(goal);
            return;
        }
        try {
            made.clear();
            if (!PlayOn()) {
                made = "nothing";
                player.Wait(1);
            }
            KeepTheCourse(made);
        } catch (const DriverError& error) {
            // A pan that went astray, or a building in front, can leave what a move reached for off the screen, as a
            // finger misses now and then: the next move looks again, a few times.
            if (Strings::Contains(error.what(), "is not shown") && ++missed <= MissesForgiven) {
                Trace(std::string("missed, ") + error.what());
                KeepTheCourse("missed");
                continue;
            }
            // A task's toast can stand over what the move reached for, for longer than a finger waits when several
            // come one after another, as they do when chapters open: the captain waits for them to go, as a player
            // would rather than tap the toast and get the Tasks screen, and makes the move again.
            if (Strings::Contains(error.what(), "is covered by") && Strings::Contains(error.what(), Toast)) {
                Trace(std::string("waiting out a toast, ") + error.what());
                player.WaitUntilGone(Toast, 60);
                KeepTheCourse("toast");
                continue;
            }
            // A level's popup that comes while a move goes on stands over what the move reached for until its words are
            // read: the captain puts it away, as a player would, and makes the move again.
            if (Strings::Contains(error.what(), "is covered by") &&
                Strings::Contains(error.what(), "pirate_levelUp_dialog")) {
                Trace(std::string("putting away a level-up, ") + error.what());
                player.PutTheLevelUpsAway();
                KeepTheCourse("level-up");
                continue;
            }
            // A rival captain's raid card comes up when the ship passes close by one at sea: the story asks for no
            // raid there, so the captain puts the card away, as a player would, and makes the move again.
            if (Strings::Contains(error.what(), "is covered by") &&
                Strings::Contains(error.what(), "pvp_enter_panel")) {
                Trace(std::string("putting away a raid's card, ") + error.what());
                player.Tap("pvp_enter_panel/closeButton");
                player.WaitUntilGone("pvp_enter_panel", 5);
                KeepTheCourse("raid card");
                continue;
            }
            // Words that open as a move goes on take its next tap, wherever it lands, as they do a player's: the
            // captain reads them and makes the move again.
            if (Strings::Contains(error.what(), "is covered by") && Strings::Contains(error.what(), WordsUp)) {
                Trace(std::string("reading the words first, ") + error.what());
                FollowTheTutorial();
                KeepTheCourse("tutorial");
                continue;
            }
            FAIL() << error.what() << "\n" << Departure() << Situation();
        }
    }
    FAIL() << "The story did not " << goal << " in " << moveLimit << " moves.\n" << Departure() << Situation();
}

std::filesystem::path Captain::CourseFile() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return BuildInfo::SourceFolder() / "tests/journeys/campaign/courses" /
           (std::string(test->test_suite_name()) + "." + test->name() + ".txt");
}

void Captain::ReadTheCourse() {
    if (courseRead) {
        return;
    }
    courseRead = true;
    std::ifstream file(CourseFile());
    for (std::string line; std::getline(file, line);) {
        const auto equals = line.find(" = ");
        if (line.starts_with("#") || equals == std::string::npos) {
            continue;
        }
        std::vector<std::string> stretch;
        for (const std::string& run : Strings::Split(line.substr(equals + 3), " | ")) {
            const auto times = run.rfind('*');
            const int count = times == std::string::npos ? 1 : std::stoi(run.substr(times + 1));
            stretch.insert(stretch.end(), count, run.substr(0, times));
        }
        recordedCourse.emplace_back(line.substr(0, equals), stretch);
    }
}

void Captain::KeepTheCourse(const std::string& move) {
    ReadTheCourse();
    stretchMoves.push_back(move);
    const std::size_t index = runCourse.size();
    // A course recorded before the journey changed its stretches holds it to nothing.
    if (!departure.empty() || index >= recordedCourse.size() || recordedCourse.at(index).first != stretchGoal) {
        return;
    }
    const std::vector<std::string>& recorded = recordedCourse.at(index).second;
    const std::size_t at = stretchMoves.size() - 1;
    const std::string expected = at < recorded.size() ? "\"" + recorded.at(at) + "\"" : "nothing: it had got there";
    if (at < recorded.size() && recorded.at(at) == move) {
        return;
    }
    departure = "The run left its recorded course (" + CourseFile().filename().string() + ") at move " +
                std::to_string(moves) + " (number " + std::to_string(at + 1) + " towards \"" + stretchGoal +
                "\"), on " + Here() + ": it went for \"" + move + "\" where the recorded run went for " + expected +
                ".\nThe trace up to that move:\n";
    for (const std::string& line : recentTrace) {
        departure += "  " + line + "\n";
    }
    departure += "The screen after it:\n" + Situation() + "\n";
    if (std::getenv("CAPTAIN_TRACE")) {
        std::cerr << departure;
    }
}

void Captain::EndTheStretch(const std::string& goal) {
    ReadTheCourse();
    const std::size_t index = runCourse.size();
    if (departure.empty() && index < recordedCourse.size() && recordedCourse.at(index).first == goal &&
        stretchMoves.size() < recordedCourse.at(index).second.size()) {
        departure = "The run left its recorded course (" + CourseFile().filename().string() + ") at move " +
                    std::to_string(moves) + ": it reached \"" + goal + "\" after " +
                    std::to_string(stretchMoves.size()) + " moves, where the recorded run took " +
                    std::to_string(recordedCourse.at(index).second.size()) + ".\nThe screen then:\n" + Situation() +
                    "\n";
    }
    // Runs of the same move are written once, with their count.
    std::string line = goal + " =";
    for (std::size_t move = 0; move < stretchMoves.size();) {
        std::size_t same = move;
        while (same < stretchMoves.size() && stretchMoves.at(same) == stretchMoves.at(move)) {
            ++same;
        }
        line += (move == 0 ? " " : " | ") + stretchMoves.at(move) +
                (same - move > 1 ? "*" + std::to_string(same - move) : "");
        move = same;
    }
    runCourse.push_back(line);
}

std::string Captain::Departure() {
    if (recordedCourse.empty()) {
        return "";
    }
    departureTold = true;
    return departure.empty() ? "The run kept to its recorded course until here.\n" : departure;
}

void Captain::TearDown() {
    if (HasFailure() && !departureTold && !departure.empty()) {
        std::cerr << departure;
    }
    if (!HasFailure() && std::getenv("CAPTAIN_RECORD")) {
        std::ofstream file(CourseFile());
        file << "# What each move of a passing run went for, one stretch of play a line. CAPTAIN_RECORD=1 writes it\n"
                "# anew; a run that leaves it says where.\n";
        for (const std::string& line : runCourse) {
            file << line << "\n";
        }
    }
    IslandTest::TearDown();
}

void Captain::HearTheTutorialOut() {
    // The words that a collection begins wait until the Tasks are put away, as a player does once the pay is in.
    if (player.Sees("quest_panel/closeButton") && !Get<TutorialService>().IsTutorialActive()) {
        player.Tap("quest_panel/closeButton");
        player.Wait(0.5);
    }
    for (int move = 0; move < 20 && Get<TutorialService>().IsTutorialActive(); ++move) {
        if (!FollowTheTutorial()) {
            player.Wait(0.5);
        }
    }
}

bool Captain::HearTheStoryEnd() {
    for (int line = 0; line < 20 && Get<TutorialService>().IsTutorialActive(); ++line) {
        player.Wait(2);
        if (const char* shots = std::getenv("CAPTAIN_SHOTS")) {
            player.Shot(std::filesystem::path(shots) / ("end_" + std::to_string(line) + ".png"));
        }
        FollowTheTutorial();
    }
    return heardTheSeaIsFree;
}

void Captain::GiveRenown(int pirateLevel, int xpStep) {
    while (Progress()->pirateLevel < pirateLevel) {
        Get<CommandSystem>().Execute({}, CommandRecords::AddXp(xpStep, "test"), Vector3::Zero, nullptr, nullptr);
        player.Wait(0.5);
        if (player.Sees("pirate_levelUp_dialog/closeButton")) {
            player.Tap("pirate_levelUp_dialog/closeButton");
            player.Wait(1);
        }
    }
}

bool Captain::PlayOn() {
    ++moves;
    // A level's popup stands until its words are read; it is put away as a player does, and the move goes on.
    if (player.Sees("pirate_levelUp_dialog/closeButton")) {
        player.Tap("pirate_levelUp_dialog/closeButton");
    }
    // A voyage under way finishes before anything else is touched.
    if (player.Sees("loading")) {
        player.WaitUntilGone("loading", 60);
        player.Wait(1);
        made = "voyage";
        return true;
    }
    // A lost fight is left for a while, until the ship and its crew have grown: the rest of the story goes first.
    if (HasLostAFight() && IsAFight(lastTask)) {
        shelvedUntil[lastTask] = moves + ShelvedMoves;
        if (errand == lastTask) {
            errand.clear();
        }
    }
    // So is the hold or raid that beat the ship, whichever task took it there, such as a grind for renown.
    if (HasLostAFight() && !lastBattle.empty()) {
        shelvedUntil[lastBattle] = moves + ShelvedMoves;
        beatenAt.insert(std::exchange(lastBattle, {}));
    }
    if (RaiseTheSunkShip()) {
        made = "sunk";
        return true;
    }
    // Skills start from the bare level, so a panel left open from the last move goes first, and a battle is fought to
    // its end before the story is looked at again.
    for (const auto& [chore, name] :
         {std::pair<bool (Captain::*)(), const char*>{&Captain::FollowTheTutorial, "tutorial"},
          {&Captain::FinishABattle, "battle"},
          {&Captain::CollectFinishedChapters, "chapter"},
          {&Captain::CloseAnyPanel, "panel"}}) {
        if ((this->*chore)()) {
            made = name;
            return true;
        }
    }
    // The task that sent the ship away is seen through, so that a chapter that opens or lies on the way does not turn
    // the ship round.
    if (!errand.empty()) {
        if (const auto [task, progress] = OpenTask(errand);
            task && !IsAGrind(task->taskType) && Pursue(*task, *progress)) {
            lastTask = task->id;
            made = task->id + ", errand";
            Trace(made);
            return true;
        }
        errand.clear();
    }
    // What can be done where the ship lies goes before what sends it elsewhere, whichever thread asks. A level is
    // ground out at sea only when no thread has anything else to do: a grind always finds a raider to sink, and the
    // chapters and orders of the port pay far more renown.
    for (const bool grind : {false, true}) {
        for (const bool onlyHere : {true, false}) {
            for (const Ref<RuntimeChapterData>& chapter : OpenChapters()) {
                for (const Ref<RuntimeTaskData>& progress : chapter->runtimeTaskData) {
                    if (progress->completed || IsShelved(progress->taskId)) {
                        continue;
                    }
                    const Ref<TaskData> task = Tables().GetTaskData(progress->taskId);
                    const std::string from = Here();
                    if (!task || IsAGrind(task->taskType) != grind ||
                        (onlyHere && IsDoneAtSea(task->taskType) != IsAtSea()) || (!onlyHere && IsIdle(task->id))) {
                        continue;
                    }
                    if (!Pursue(*task, *progress)) {
                        // Nothing to do for it where it is done: it is not gone back for until a while has passed.
                        if (onlyHere) {
                            idleUntil[task->id] = moves + IdleMoves;
                        }
                        continue;
                    }
                    lastTask = task->id;
                    // A grind is never seen through: each move looks at the story again first.
                    if (!grind && (!onlyHere || Here() != from)) {
                        errand = task->id;
                    }
                    made = task->id + (grind ? ", grind" : onlyHere ? "" : ", away");
                    Trace(made);
                    return true;
                }
            }
        }
    }
    // With nothing else to do, a shelved fight is tried again.
    if (!shelvedUntil.empty()) {
        shelvedUntil.clear();
        made = "fights again";
        return true;
    }
    return false;
}

std::pair<Ref<TaskData>, Ref<RuntimeTaskData>> Captain::OpenTask(const std::string& taskId) {
    for (const Ref<RuntimeChapterData>& chapter : OpenChapters()) {
        for (const Ref<RuntimeTaskData>& progress : chapter->runtimeTaskData) {
            if (progress->taskId == taskId && !progress->completed) {
                return {Tables().GetTaskData(taskId), progress};
            }
        }
    }
    return {nullptr, nullptr};
}

bool Captain::IsShelved(const std::string& taskId) const {
    const auto shelved = shelvedUntil.find(taskId);
    return shelved != shelvedUntil.end() && moves < shelved->second;
}

bool Captain::IsIdle(const std::string& taskId) const {
    const auto idle = idleUntil.find(taskId);
    return idle != idleUntil.end() && moves < idle->second;
}

bool Captain::IsAFight(const std::string& taskId) {
    const Ref<TaskData> task = Tables().GetTaskData(taskId);
    return task && (task->taskType == TaskType::WinSkirmish || task->taskType == TaskType::DefeatStronghold ||
                    task->taskType == TaskType::DefeatZoneBoss);
}

bool Captain::HasLostAFight() {
    // A ship patched up where it sank fights on.
    return (player.Sees("player_ship_respawn_panel") && !FightsOn()) ||
           Get<GUIService>().IsPanelOpen("skirmish_lose_panel");
}

void Captain::Trace(const std::string& move) {
    constexpr std::size_t Kept = 12;
    const std::string line = "move " + std::to_string(moves) + " on " + Here() + " xp " +
                             std::to_string(Progress()->pirateXp) + "/" + std::to_string(Progress()->pirateLevel) +
                             ": " + move;
    recentTrace.push_back(line);
    if (recentTrace.size() > Kept) {
        recentTrace.erase(recentTrace.begin());
    }
    if (std::getenv("CAPTAIN_TRACE")) {
        std::cerr << line << "\n";
    }
    if (const char* shots = std::getenv("CAPTAIN_SHOTS")) {
        player.Shot(std::filesystem::path(shots) / ("move_" + std::to_string(moves) + ".png"));
    }
}

bool Captain::IsDoneAtSea(TaskType type) {
    return type == TaskType::SailDistance || type == TaskType::VisitIsland || type == TaskType::DestroyInZoneType ||
           type == TaskType::CollectInZoneType || type == TaskType::HaveUnlockZoneArea ||
           type == TaskType::WinSkirmish || type == TaskType::DefeatStronghold || type == TaskType::DefeatZoneBoss ||
           type == TaskType::ReachPL || type == TaskType::WinFort;
}

bool Captain::IsAGrind(TaskType type) {
    return type == TaskType::ReachPL;
}

bool Captain::Pursue(const TaskData& task, const RuntimeTaskData& progress) {
    const auto skill = skills.find(task.taskType);
    if (skill == skills.end()) {
        throw DriverError("The captain has no skill for the task " + Describe(task, progress) + ".");
    }
    return skill->second(task, progress);
}

std::string Captain::Situation() {
    std::string told = "On " + Here() + ", at pirate level " + std::to_string(Progress()->pirateLevel) + ".";
    for (const Ref<RuntimeChapterData>& chapter : OpenChapters()) {
        told += "\nChapter " + chapter->chapterId + (chapter->completed ? " (finished)" : "") + ":";
        for (const Ref<RuntimeTaskData>& progress : chapter->runtimeTaskData) {
            if (const Ref<TaskData> task = Tables().GetTaskData(progress->taskId)) {
                told += " " + Describe(*task, *progress) + (progress->completed ? " done" : "");
            }
        }
    }
    if (Get<TutorialService>().IsTutorialActive()) {
        const auto& tutorial = Get<TutorialService>().activeTut;
        told += "\nIn the tutorial " + tutorial->Id() + " at step " + std::to_string(tutorial->StepIndex()) +
                ", waiting for " + tutorial->CurrentSuccTrigger() + ".";
    }
    told += "\nOn the grid:";
    for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
        if (const Ref<GameEntity> object = cell->cell().occupant) {
            told += " " + object->objectId() + "@" + std::to_string(cell->row()) + "," + std::to_string(cell->column());
        }
    }
    // At sea the deck is not loaded, but what it holds decides whether cargo still comes aboard.
    if (const auto deck = Get<RuntimeLevelDataService>().GetRuntimeLevelData(PlayerData()->currentShipLevelId);
        deck && IsAtSea()) {
        told += "\nOn the deck (" + std::to_string(ShipData()->AvailableCellsCount) + " free):";
        for (const Ref<RuntimeGridObjectData>& object : deck->runtimeGridObjects) {
            told += " " + object->id + "@" + std::to_string(object->x) + "," + std::to_string(object->y);
        }
    }
    return told + "\n" + player.Tree();
}

std::string Captain::Describe(const TaskData& task, const RuntimeTaskData& progress) const {
    return task.id + " (" + std::string(EnumName(task.taskType)) + " " + task.target + ", " +
           std::to_string(static_cast<int>(progress.currentProgress)) + " of " + std::to_string(task.amount) + ")";
}

bool Captain::FollowTheTutorial() {
    auto& tutorials = Get<TutorialService>();
    if (!tutorials.IsTutorialActive()) {
        return false;
    }
    if (player.Sees("interactiveDialog")) {
        // The bubble takes no tap until it has faded in.
        player.Wait(0.6);
        heardTheSeaIsFree =
            heardTheSeaIsFree ||
            player.Sees(Target::Text("Brinehold is the freest port on the sea again, thanks to you. The sea is free!"));
        player.Tap(Vector2(960, 700));
        return true;
    }
    const Ref<TutorialStep> step = tutorials.activeTut ? tutorials.activeTut->CurrentStep() : nullptr;
    if (!step) {
        return false;
    }
    for (const auto* actions : {&step->startActions, &step->awakeActions}) {
        const std::string element = PointedElement(*actions);
        if (!element.empty() && player.Sees(element)) {
            // A button of the HUD may lie under the panel that the last move opened.
            if ((element.starts_with("level_hud/") || element.starts_with("zone_hud/")) && CloseAnyPanel()) {
                return true;
            }
            player.Tap(element);
            return true;
        }
    }
    // Words that wait for an object of the island to be tapped show one with the hand, and the captain taps it.
    if (step->successTrigger.starts_with("tap?") && !IsAtSea()) {
        for (const std::string& action : step->awakeActions) {
            if (!action.starts_with("pointFinger?") || Strings::Contains(action, ".")) {
                continue;
            }
            const auto shown = OnGrid(action.substr(std::string("pointFinger?").size()));
            if (!shown.empty()) {
                Tap(shown.front());
                player.Wait(0.5);
                return true;
            }
        }
    }
    return false;
}

bool Captain::CollectFinishedChapters() {
    const auto open = OpenChapters();
    const bool anyFinished = std::any_of(open.begin(), open.end(),
                                         [](const auto& chapter) { return chapter->completed && !chapter->rewarded; });
    // Under fire the Tasks button would only bring the helm round; the chapter waits for quieter water.
    if (!anyFinished || IsInBattle() || (IsAtSea() && Get<SceneSystem>().IsPlayerShipUnderAttack())) {
        return false;
    }
    if (!player.Sees("quest_panel")) {
        const char* const button = IsAtSea() ? "zone_hud/questButton" : "level_hud/open_chapter_panel";
        // Panels may lie one over another, over the button or beside it; each is put away in turn.
        for (int panel = 0;
             panel < 4 && (!player.Sees(button) || player.Sees("panelLayer/closeButton")) && CloseAnyPanel(); ++panel) {
        }
        if (!player.Sees(button)) {
            return false;
        }
        try {
            player.Tap(button);
        } catch (const DriverError& error) {
            // The gate of a battle that the ship has sailed up to stays open over the button, to be taken first.
            if (Strings::Contains(error.what(), "is covered by")) {
                return false;
            }
            throw;
        }
        // In the thick of a fight the tap may go to the helm instead; the next move tries again.
        for (int wait = 0; wait < 10 && !player.Sees("quest_panel"); ++wait) {
            player.Wait(0.5);
        }
        if (!player.Sees("quest_panel")) {
            return true;
        }
    }
    // A finished chapter may lie below the three that the list shows, and is scrolled to.
    for (int wait = 0; wait < 6 && !player.Sees("questCollectButton"); ++wait) {
        player.Wait(0.5);
    }
    if (!player.Sees("questCollectButton")) {
        player.ScrollTo("quest_panel/content", "questCollectButton");
    }
    player.Tap("questCollectButton");
    player.Wait(1);
    return true;
}

bool Captain::RaiseTheSunkShip() {
    // A sunk ship is patched up where it lies when that is worth it, and sailed home otherwise.
    if (!player.Sees("player_ship_respawn_panel")) {
        return false;
    }
    player.Tap(FightsOn() ? "player_ship_respawn_panel/keepFightingButton"
                          : "player_ship_respawn_panel/returnToIslandButton");
    player.Wait(1);
    return true;
}

bool Captain::CloseAnyPanel() {
    // A level's popup stands over every panel until its words are read.
    if (player.Sees("pirate_levelUp_dialog/closeButton")) {
        player.Tap("pirate_levelUp_dialog/closeButton");
        player.WaitUntilGone("pirate_levelUp_dialog");
        return true;
    }
    // Marlow's words lie over every panel and take the tap that was meant for its button.
    if (player.Sees("interactiveDialog")) {
        return FollowTheTutorial();
    }
    // The card of a far island offers the passage there, which the story means to be taken.
    if (player.Sees("island_details_panel/quickTravelFreeButton")) {
        return false;
    }
    // So does the gate of a battle that the ship has sailed up to.
    for (const char* gate : {"skirmish_enter_panel/attackButton", "stronghold_enter_panel/attackButton"}) {
        if (player.Sees(gate)) {
            return false;
        }
    }
    // A new ship is shown off until its card is put away.
    for (const char* shown : {"upgrade_equipment_panel/continueButton", "upgrade_equipment_panel/skipButton"}) {
        if (player.Sees(shown)) {
            player.Tap(shown);
            player.Wait(1);
            return true;
        }
    }
    for (const char* close : {"information_panel/okButton", "item_shop_panel/close", "closeButton", "close_button"}) {
        if (player.Sees(close)) {
            player.Tap(close);
            player.Wait(0.5);
            return true;
        }
    }
    return false;
}

std::vector<Ref<RuntimeChapterData>> Captain::OpenChapters() {
    std::vector<Ref<RuntimeChapterData>> open;
    const auto& current =
        Get<RuntimeChaptersProgressionDataService>().GetRuntimeChapterProgressionData()->currentChapters;
    if (!current) {
        return open;
    }
    for (const ChapterThreadType thread : Threads) {
        if (current->contains(thread) && current->at(thread)) {
            open.push_back(current->at(thread));
        }
    }
    return open;
}

bool Captain::IsChapterDone(const std::string& chapterId) {
    return Lists::Contains(Get<RuntimeChaptersProgressionDataService>().GetCompletedChapters(), chapterId);
}

std::vector<Ref<GameEntity>> Captain::OnGrid(const std::string& objectId) {
    std::vector<Ref<GameEntity>> found;
    for (const Ref<GameEntity>& entity : Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid(objectId)) {
        if (entity->hasGrid() && entity->grid().pivot) {
            found.push_back(entity);
        }
    }
    return found;
}

std::string Captain::LowerTier(const std::string& objectId) {
    for (const Ref<MergeComboData>& combo : Tables().GetMergeComboDataForOutput(objectId)) {
        if (combo->selected == combo->target) {
            return combo->selected;
        }
    }
    return "";
}

bool Captain::Make(const std::string& objectId, int count) {
    if (static_cast<int>(OnGrid(objectId).size()) >= count) {
        return false;
    }
    if (const std::string lower = LowerTier(objectId); !lower.empty()) {
        if (const auto pair = OnGrid(lower); pair.size() >= 2) {
            Drag(pair.at(0), pair.at(1));
            return true;
        }
        if (Make(lower, 2)) {
            return true;
        }
    }
    return TapASource();
}

bool Captain::Needs::Wants(const std::string& objectId, const std::string& typeId) const {
    return ids.contains(objectId) || makings.contains(objectId) || types.contains(typeId);
}

std::optional<int> Captain::Needs::RoomRank(const std::string& objectId, const std::string& typeId) const {
    if (ids.contains(objectId)) {
        return std::nullopt;
    }
    if (makings.contains(objectId)) {
        return 0;
    }
    return types.contains(typeId) ? 1 : 2;
}

Captain::Needs Captain::WhatTheChaptersNeed() {
    Needs needs;
    const auto ordersOf = [&](const Ref<GameEntity>& object) {
        if (object->hasOrderList()) {
            for (const Ref<OrderListComponent::Order>& order : object->orderList().orderList) {
                if (order->amount >= order->target || Tables().IsInventoryItemType(order->id)) {
                    continue;
                }
                (object->orderList().IsObjectOrder(order->id) ? needs.ids : needs.types).insert(order->id);
            }
        }
        if (object->hasTradeFleet()) {
            for (const Ref<TradeFleetComponent::OrderSlot>& slot : object->tradeFleet().orderSlots) {
                if (!slot->rewarded) {
                    (slot->orderSlotType == OrderSlotType::Object ? needs.ids : needs.types).insert(slot->id);
                }
            }
        }
    };
    for (const Ref<RuntimeChapterData>& chapter : OpenChapters()) {
        for (const Ref<RuntimeTaskData>& progress : chapter->runtimeTaskData) {
            const Ref<TaskData> task = progress->completed ? nullptr : Tables().GetTaskData(progress->taskId);
            if (!task) {
                continue;
            }
            switch (task->taskType) {
                case TaskType::HealLand:
                    needs.types.insert("land_healer");
                    break;
                case TaskType::SellType:
                    needs.types.insert(task->target.empty() ? "treasury" : task->target);
                    break;
                case TaskType::HaveEquippedWeapon:
                case TaskType::HaveEquippedFigurehead:
                case TaskType::CollectFromGridType:
                    needs.equipment = true;
                    break;
                case TaskType::ReachShipLevel:
                    if (const Ref<GameEntity> ship = IsAtSea() ? nullptr : MooredShip()) {
                        ordersOf(ship);
                    }
                    break;
                default:
                    break;
            }
            if (task->target.empty()) {
                continue;
            }
            (Tables().GetGridObjectData(task->target) ? needs.ids : needs.types).insert(task->target);
            // The objects that the task names, by id or by type, want what their orders ask for.
            for (const auto& named : {Get<SceneSystem>().GetAllEntitiesWithObjectIdOnGrid(task->target),
                                      Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid(task->target)}) {
                for (const Ref<GameEntity>& object : named) {
                    ordersOf(object);
                }
            }
        }
    }
    for (const std::string& wanted : needs.ids) {
        for (std::string lower = LowerTier(wanted); !lower.empty() && needs.makings.insert(lower).second;
             lower = LowerTier(lower)) {
        }
    }
    return needs;
}

bool Captain::MergeAPair() {
    const Needs needs = WhatTheChaptersNeed();
    // The pairs that may go, by how little they are needed, then by tier and id.
    std::map<std::tuple<int, int, std::string>, std::vector<Ref<GameEntity>>> pairs;
    for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
        const Ref<GameEntity> object = cell->cell().occupant;
        if (!object || !object->isDraggable() || !Tables().GetMergeComboDataForInput(object->objectId())) {
            continue;
        }
        const Ref<GridObjectData> data = Tables().GetGridObjectData(object->objectId());
        const std::optional<int> rank = needs.RoomRank(object->objectId(), object->typeId());
        if (!rank || (needs.equipment && Tables().GetEquipmentData(object->objectId()))) {
            continue;
        }
        auto& same = pairs[{*rank, data ? data->level : 0, object->objectId()}];
        if (!Lists::Contains(same, object)) {
            same.push_back(object);
        }
    }
    for (auto& [key, same] : pairs) {
        if (same.size() >= 2) {
            Trace("  merging a pair of " + std::get<2>(key) + " to make room");
            Drag(same.at(0), same.at(1));
            return true;
        }
    }
    return false;
}

bool Captain::TapASource(const std::string& typeId) {
    const auto holds = [&](const Ref<GameEntity>& object) {
        return typeId.empty() || std::ranges::any_of(object->lootHolder().remainingLoot, [&](const Loot& loot) {
                   const Ref<GridObjectData> data = Tables().GetGridObjectData(loot.objectId);
                   return data && data->typeId == typeId;
               });
    };
    for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
        const Ref<GameEntity> object = cell->cell().occupant;
        // A locked chest only shows what it holds until its lock gives.
        if (object && object->hasLootHolder() && object->lootHolder().GetTotalLootCount() > 0 &&
            !Tables().GetLockedGridObjectData(object->objectId()) && holds(object) && !IsSpent(object)) {
            if (Grid().GetFreeSpacesCount({"grid"}) == 0) {
                return MergeAPair();
            }
            const int held = object->lootHolder().GetTotalLootCount();
            if (!TapIfReachable(object)) {
                continue;
            }
            player.Wait(0.6);
            // One that gave nothing at a tap is left alone for a while, as a player stops tapping a box that will
            // not open, rather than tapped again at every move.
            if (object->isEnabled() && object->hasLootHolder() && object->lootHolder().GetTotalLootCount() == held) {
                spentUntil[object.Get()] = moves + IdleMoves;
            }
            // A shrine keeps its gift on its card, and hands it out by the card's button.
            if (player.Sees("tribal_wonder_hud/collectButton")) {
                player.Tap("tribal_wonder_hud/collectButton");
                player.Wait(1);
            }
            return true;
        }
    }
    return false;
}

bool Captain::IsSpent(const Ref<GameEntity>& source) const {
    const auto spent = spentUntil.find(source.Get());
    return spent != spentUntil.end() && moves < spent->second;
}

bool Captain::FeedOrderOf(const Ref<GameEntity>& object) {
    if (!object || !object->hasOrderList()) {
        return false;
    }
    for (const Ref<OrderListComponent::Order>& order : object->orderList().orderList) {
        if (order->amount >= order->target) {
            continue;
        }
        Trace("  feeding " + object->objectId() + " with " + order->id + " " + std::to_string(order->amount) + "/" +
              std::to_string(order->target));
        if (object->orderList().IsObjectOrder(order->id)) {
            if (const auto ready = OnGrid(order->id); !ready.empty()) {
                Drag(ready.front(), object);
                return true;
            }
            return Make(order->id);
        }
        // Goods of the Hold go in by the collect button of their row, and are made in a workshop while it has none.
        if (Tables().IsInventoryItemType(order->id)) {
            if (Get<InventoryService>().GetItemQuantity(order->id) <= 0) {
                return MakeInAWorkshop(order->id);
            }
            return CollectFromTheHold(object, order->id);
        }
        // A type order takes any tier of its chain: the biggest on the grid goes first. One that lies under a sign
        // of the port, such as a fog's banner, or behind a building and those who stand by it, cannot be picked up;
        // the next will do, or new goods.
        std::vector<Ref<GameEntity>> goods;
        for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
            const Ref<GameEntity> candidate = cell->cell().occupant;
            if (candidate && candidate != object && candidate->typeId() == order->id && candidate->isDraggable()) {
                goods.push_back(candidate);
            }
        }
        for (auto good = goods.rbegin(); good != goods.rend(); ++good) {
            // A card opened on the way may have pulled the goods in already.
            if (!(*good)->isEnabled() || !(*good)->hasView()) {
                return true;
            }
            try {
                Drag(*good, object);
                return true;
            } catch (const DriverError& covered) {
                if (!Strings::Contains(covered.what(), "is covered by") &&
                    !Strings::Contains(covered.what(), "No finger can reach")) {
                    throw;
                }
            }
        }
        // A chest that holds such goods goes first, then the plants that grow them, in turn, since a worker may not
        // reach one of them: a treasury's coins or a crate of other goods would only crowd the grid, and a crowded
        // grid has no room for a harvest.
        return TapASource(order->id) || TapASource() || MakeRoomOnTheGrid() || HarvestInTurn(order->id);
    }
    return false;
}

bool Captain::CollectFromTheHold(const Ref<GameEntity>& object, const std::string& orderId) {
    if (HudOf(object) != "order_list_expand_hud") {
        LookAt(object);
        Tap(object);
        player.Wait(1);
    }
    const Handle<HUD_Object> card = Get<HUD_Service>().GetHUD(object);
    if (!card) {
        return false;
    }
    for (const Handle<OrderListComponentHUD>& row : card->GetNode().GetScriptsInChildren<OrderListComponentHUD>()) {
        if (row->orderId == orderId && row->collect->GetNode().ActiveInHierarchy()) {
            player.Tap(Handle<Node>(&row->collect->GetNode()));
            player.Wait(1);
            return true;
        }
    }
    return false;
}

bool Captain::TapIfReachable(const Ref<GameEntity>& spot) {
    try {
        Tap(spot);
        return true;
    } catch (const DriverError& error) {
        // A plant behind a taller building cannot be reached from this side either, nor a thing that others stand
        // before all round.
        if (Strings::Contains(error.what(), "is covered by") || Strings::Contains(error.what(), "is not shown") ||
            Strings::Contains(error.what(), "No finger can reach")) {
            return false;
        }
        throw;
    }
}

bool Captain::MakeRoomOnTheGrid() {
    constexpr int Room = 4;
    if (Grid().GetFreeSpacesCount({"grid"}) >= Room) {
        return false;
    }
    // Coins, gems and scrolls go into the purse at a tap.
    for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
        const Ref<GameEntity> object = cell->cell().occupant;
        if (!object || !object->isEnabled() || !object->hasView()) {
            continue;
        }
        if (GoesIntoThePurse(object->objectId()) && TapIfReachable(object)) {
            Trace("  making room by collecting " + object->objectId());
            player.Wait(0.6);
            return true;
        }
    }
    return MergeAPair();
}

bool Captain::GoesIntoThePurse(const std::string& objectId) {
    return objectId.starts_with("sc_") || objectId.starts_with("gem_") || objectId.starts_with("xp_scroll_");
}

bool Captain::Harvest(const std::string& typeId) {
    for (const Ref<GameEntity>& plant : Get<SceneSystem>().GetAllEntitiesWithTypeOnGrid(typeId + "_raw")) {
        // A plant under a fog is put away with it until the fog lifts.
        if (!plant->isEnabled() || !plant->hasView()) {
            continue;
        }
        if (!TapIfReachable(plant)) {
            continue;
        }
        player.Wait(3);
        return true;
    }
    return false;
}

bool Captain::IsAtSea() {
    const Ref<LevelDetailsData> level = Tables().GetLevelDetailsData(Here());
    return level && level->isZone && Ship();
}

std::string Captain::Here() {
    return PlayerData()->currentLevelId;
}

Ref<GameEntity> Captain::Ship() {
    return Get<SceneSystem>().GetPlayerShip();
}

bool Captain::PutToSea() {
    if (IsAtSea()) {
        return false;
    }
    // The button is hidden while a voyage that has already begun loads, and while a show of something new holds the
    // screen: its card comes up a moment after the HUD has gone, and is put away as it comes.
    for (int wait = 0; wait < 120 && !IsAtSea() && !player.Sees("level_hud/goto_zone"); ++wait) {
        if (!CloseAnyPanel()) {
            player.Wait(0.5);
        }
    }
    if (!IsAtSea() && !player.Sees("level_hud/goto_zone")) {
        throw DriverError("Neither the sail button nor the sea came.\n" + Situation());
    }
    if (!IsAtSea()) {
        player.Tap("level_hud/goto_zone");
    }
    player.WaitUntil(
        "the ship at sea", [&] { return IsAtSea(); }, 60);
    player.Wait(1.5);
    return true;
}

void Captain::Steer(Vector2 push, double seconds) {
    const Vector2 from = OpenWaterForAStroke(push);
    player.Drag(from, Vector2{from.x + push.x, from.y + push.y}, seconds);
}

Ref<GameEntity> Captain::MooredShip() {
    for (const Ref<GameEntity>& cell : Grid().GetAllOccupiedCells()) {
        if (const Ref<GameEntity> object = cell->cell().occupant; object && object->isShip()) {
            return object;
        }
    }
    return nullptr;
}

bool Captain::BuildTheNextShip() {
    const Ref<GameEntity> ship = IsAtSea() ? nullptr : MooredShip();
    if (!ship || !ship->hasOrderList()) {
        return false;
    }
    // The raft's order starts by itself once it is full; a bigger ship's card starts the work, counts it down and
    // hands the new ship over.
    if (HudOf(ship) != "order_list_expand_hud") {
        LookAt(ship);
        Tap(ship);
        player.Wait(1);
    }
    if (HudOf(ship) == "order_list_expand_hud" && WorkTheCardOf(ship)) {
        return true;
    }
    return FeedOrderOf(ship);
}

void Captain::LearnTheOpeningSkills() {
    skills[TaskType::ReachShipLevel] = [this](const TaskData&, const RuntimeTaskData&) { return BuildTheNextShip(); };
    skills[TaskType::MergeObject] = [this](const TaskData& task, const RuntimeTaskData&) {
        // The task counts merges of two of the target.
        if (const auto pair = OnGrid(task.target); pair.size() >= 2) {
            Drag(pair.at(0), pair.at(1));
            return true;
        }
        return Make(task.target, 2);
    };
    skills[TaskType::SailDistance] = [this](const TaskData&, const RuntimeTaskData&) {
        if (PutToSea()) {
            return true;
        }
        // Out from the island's port and back, so the ship never lingers by land.
        Steer({0, 300}, 2);
        Steer({0, -300}, 2);
        return true;
    };
}

}  // namespace brinehold
