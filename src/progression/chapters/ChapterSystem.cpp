/*
 * Runs the chapters of quests on their parallel threads, from start through completion and
 * collection to the chapters that follow. Events drive it: the start of the game and each started
 * chapter lead to SetupChapters, which gives the first task of an eligible chapter a validator,
 * and a completed task update marks the chapter completed. Collecting first sets the rewarded
 * flags, and the completion event then starts the successors. The words that introduce them queue
 * in upcomingChapters and are told one at a time, held back while a screen or card is open. What
 * must outlast a restart is kept in the runtime progression record.
 */
#include "progression/chapters/ChapterSystem.h"

#include <stdexcept>

#include "analytics/errors/ErrorReporting.h"
#include "app/base/constants/CommandTypes.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/WorldIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "commands/dispatch/CommandSystem.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/config/GameConfig.h"
#include "data/records/island/CloudData.h"
#include "data/records/progression/ChapterData.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "data/runtime/TaskEvents.h"
#include "entities/Contexts.h"
#include "entities/GameEntity.h"
#include "entities/components/AllComponents.h"
#include "entities/hud/HUD_Service.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/async/FrameLoop.h"
#include "platform/core/Application.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "progression/chapters/GenericValidator.h"
#include "progression/chapters/QuestUpdatedEventData.h"
#include "progression/chapters/TaskValidator.h"
#include "progression/chapters/ValidatorFactory.h"
#include "progression/tutorial/TutorialService.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/quest_panel.h"

namespace brinehold {

const std::vector<ChapterThreadType> ChapterSystem::CHAPTER_THREAD_TYPE = {
    ChapterThreadType::Main, ChapterThreadType::One, ChapterThreadType::Two, ChapterThreadType::Three};

namespace {

using Chapters = OrderedMap<ChapterThreadType, Ref<RuntimeChapterData>>;

// Completed means that the task is done, rewarded that the player has collected it. A chapter can
// be both and still sit in currentChapters, because its entry is erased on collection only when no
// chapter follows it.
bool IsCollected(const RuntimeChapterData& chapter) {
    return chapter.completed && chapter.rewarded;
}

}  // namespace

void ChapterSystem::Initialize() {
    // With the feature off the chapters are emptied and nothing is subscribed, so no event reaches
    // this system. The methods that work on the current chapters test for that missing value and
    // return.
    if (!dataProviderSystem->GetGameConfig()->isQuestsV2Enabled) {
        runtimeChaptersProgressionDataService->GetRuntimeChapterProgressionData()->currentChapters = std::nullopt;
        return;
    }
    // Lets the next EVENT_START_GAME_COMPLETED do the setup again; while the flag is true that
    // event is ignored.
    chapterSystemInitialized = false;
    EventDispatcherService<TaskUpdatedEventData>::Subscribe(this, Constants::EVENT_TASK_UPDATED);
    // One subscription type serves several events here, so the overload of Receive for strings
    // tells them apart by eventId. An event added to this list needs a branch there as well.
    for (const char* eventId :
         {Constants::EVENT_CHAPTER_COMPLETED, Constants::EVENT_CHAPTER_STARTED, Constants::EVENT_CHAPTER_SKIPPED,
          Constants::EVENT_TUTORIAL_MESSAGE, Constants::EVENT_QUEST_SKIPPED, Constants::EVENT_PANEL_CLOSED}) {
        EventDispatcherService<std::string>::Subscribe(this, eventId);
    }
    EventDispatcherService<QuestUpdatedEventData>::Subscribe(this, Constants::EVENT_QUEST_UPDATED);
    EventDispatcherService<>::Subscribe(this, Constants::EVENT_START_GAME_COMPLETED);
    EventDispatcherService<int>::Subscribe(this, Constants::EVENT_PIRATE_LEVEL_UP);
    subscribed = true;
}

void ChapterSystem::TearDown() {
    EventDispatcherService<TaskUpdatedEventData>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<QuestUpdatedEventData>::Unsubscribe(this);
    EventDispatcherService<>::Unsubscribe(this);
    EventDispatcherService<int>::Unsubscribe(this);
    subscribed = false;
    screensWatch.Renew();
    // A reload builds the validators again; until then the old ones must not count anything.
    ReleaseValidators();
}

// CleanUp runs on each validator before its reference is dropped, since a reference held elsewhere
// could keep it alive after the map is cleared.
void ChapterSystem::ReleaseValidators() {
    for (auto& [chapterId, validators] : taskValidators) {
        for (auto& [taskId, validator] : validators) {
            validator->CleanUp();
        }
    }
    taskValidators.clear();
}

void ChapterSystem::Receive(const std::string& eventId) {
    if (eventId != Constants::EVENT_START_GAME_COMPLETED || chapterSystemInitialized) {
        return;
    }
    // TrySetupTask passes over a task that already has a validator, so the old ones must go first.
    // Otherwise they would stay bound to the task records from before the reload.
    ReleaseValidators();
    questsUpdated.clear();
    currentSystemState = ChapterSystemState::Default;
    SetupChapters();
    EventDispatcherService<bool>::Dispatch(Constants::EVENT_CHAPTER_SYSTEM_INITIALIZED, true);
    chapterSystemInitialized = true;
    // The game was closed while a collection's words waited for the Tasks screen, which a new start no longer shows.
    // Words that the start has already begun to tell go first; these follow when they end.
    const auto& held =
        runtimeChaptersProgressionDataService->GetRuntimeChapterProgressionData()->chaptersWaitingForTheTasks;
    if (!held.empty()) {
        // Takes a copy, because CheckForIntroTutorials clears or rewrites the list that held
        // refers to. If a tutorial is active the copy waits in upcomingChapters for the message
        // that it has ended.
        upcomingChapters = held;
        if (!tutorialService->IsTutorialActive()) {
            CheckForIntroTutorials();
        }
    }
}

void ChapterSystem::Receive(const std::string& eventId, const std::string& value) {
    if (eventId == Constants::EVENT_CHAPTER_COMPLETED) {
        CompleteChapterWithReward(value);
    } else if (eventId == Constants::EVENT_CHAPTER_STARTED) {
        // Looks at all current chapters again and not just the named one. That does no double
        // work, as a task with a validator is left alone.
        SetupChapters();
    } else if (eventId == Constants::EVENT_CHAPTER_SKIPPED) {
        SkipChapter(value);
    } else if (eventId == Constants::EVENT_TUTORIAL_MESSAGE) {
        // The chapters that have started are introduced in turn, each once the words before it are put away. Words
        // that end by sending the player to tap an object leave its card open: the next chapter's words wait until it
        // is put away, so that they do not talk of another thing over it.
        if (value == Constants::TUT_MESSAGE_TUTORIAL_ENDED) {
            // CheckChaptersWaitingToStart introduces chapters only in the Default state, so the
            // state is put back before anything else is decided.
            currentSystemState = ChapterSystemState::Default;
            if (!upcomingChapters.empty() && hudService->ShowsCard()) {
                // Written to the saved record as well, which is where the handler for the start of
                // the game looks for words that were still waiting when the game was closed.
                runtimeChaptersProgressionDataService->GetRuntimeChapterProgressionData()->chaptersWaitingForTheTasks =
                    upcomingChapters;
                WatchForTheScreensToGo();
            } else {
                CheckForIntroTutorials();
            }
        }
    } else if (eventId == Constants::EVENT_PANEL_CLOSED &&
               !runtimeChaptersProgressionDataService->GetRuntimeChapterProgressionData()
                    ->chaptersWaitingForTheTasks.empty()) {
        // Sent as the screen goes, while it still counts as open. After the Tasks the words come as they would have
        // come on the collection, cutting short any lesson under way, such as an arrow's at sea that lasts until the
        // ship leaves; after another screen, such as the mailbox, they wait for a lesson under way to end.
        if (value == Constants::PANEL_QUEST_PANEL || !tutorialService->IsTutorialActive()) {
            CheckForIntroTutorials(/*closing=*/value);
        }
    }
}

// The new level is not taken from the event: CheckIfDependencyWasMet reads pirateLevel from the
// progression record, which therefore has to be up to date when the event is sent.
void ChapterSystem::Receive(const std::string& eventId, const int& /*value*/) {
    if (eventId == Constants::EVENT_PIRATE_LEVEL_UP) {
        CheckChaptersWaitingToStart();
    }
}

void ChapterSystem::Receive(const std::string& /*eventId*/, const QuestUpdatedEventData& /*value*/) {}

void ChapterSystem::Receive(const std::string& /*eventId*/, const TaskUpdatedEventData& value) {
    auto& chapters = runtimeChaptersProgressionDataService->GetCurrentChapters();
    if (!chapters || !value.completed) {
        return;
    }
    // A chapter is judged by its first task alone, the same one that SetupChapters hands to
    // TrySetupTask. If two chapters share that task, one update completes both.
    for (const Ref<RuntimeChapterData>& chapter : chapters->Values()) {
        if (chapter->completed || chapter->runtimeTaskData.empty()) {
            continue;
        }
        const Ref<RuntimeTaskData>& first = chapter->runtimeTaskData.front();
        if (first->taskId != value.taskId) {
            continue;
        }
        // Only completed is set here; rewarded waits until the player collects. Since completed
        // chapters are skipped above, a repeated update does not ask for the "complete_" tutorial
        // again.
        chapter->completed = true;
        first->completed = true;
        tutorialService->TryLoadTutorial("complete_" + chapter->chapterId);
    }
}

// May run any number of times, since it skips completed chapters and TrySetupTask skips tasks that
// are already watched. A chapter whose level or required chapters are not met yet is passed over
// without a trace and gets its chance on a later call.
void ChapterSystem::SetupChapters() {
    auto& chapters = runtimeChaptersProgressionDataService->GetCurrentChapters();
    if (!chapters) {
        return;
    }
    for (const Ref<RuntimeChapterData>& chapter : chapters->Values()) {
        if (chapter->completed || chapter->runtimeTaskData.empty()) {
            continue;
        }
        const Ref<ChapterData> data = dataProviderSystem->GetChapterData(chapter->chapterId);
        if (data && CheckIfDependencyWasMet(data)) {
            TrySetupTask(chapter->runtimeTaskData.front(), chapter);
        }
    }
}

// Gives a task its validator, unless it is completed, already watched, unknown or blocked, and
// then announces where the task stands. Completed and watched tasks return early without an
// announcement, and an unknown one is reported instead.
void ChapterSystem::TrySetupTask(const Ref<RuntimeTaskData>& taskRecord, const Ref<RuntimeChapterData>& chapter) {
    if (taskRecord->completed) {
        return;
    }
    const auto existing = taskValidators.find(chapter->chapterId);
    if (existing != taskValidators.end() && existing->second.contains(taskRecord->taskId)) {
        return;
    }
    const Ref<TaskData> taskData = dataProviderSystem->GetTaskData(taskRecord->taskId);
    if (!taskData) {
        ErrorReporting::RecordException(
            "[Quests V2]", "Chapter: " + chapter->chapterId + " names the unknown task " + taskRecord->taskId);
        return;
    }
    // Only unfinished tasks of the same chapter block. If the task requires "a" and "b", and the
    // chapter holds "a" unfinished but has no "b", then "a" alone stands in the way. A blocked
    // task gets no validator but is still announced below.
    const bool blocked = Lists::Any(chapter->runtimeTaskData, [&](const Ref<RuntimeTaskData>& other) {
        return other != taskRecord && !other->completed && Lists::Contains(taskData->requiredTasks, other->taskId);
    });
    if (!blocked) {
        const Ref<TaskValidator> validator =
            GetTaskValidator(taskData->taskType, chapter->chapterId, "", taskData, taskRecord);
        // Stored before CheckHistoric, which may skip the task at once: whatever responds to that
        // then finds the validator in its place.
        taskValidators[chapter->chapterId][taskRecord->taskId] = validator;
        CheckHistoric(validator, *taskData);
    }
    // Sent last so that it carries the progress and completion that CheckHistoric may have brought
    // about. This system listens to the same event, so a task that comes out completed here marks
    // its chapter completed through Receive.
    EventDispatcherService<TaskUpdatedEventData>::Dispatch(Constants::EVENT_TASK_UPDATED,
                                                           {.taskId = taskRecord->taskId,
                                                            .currentProgress = taskRecord->currentProgress,
                                                            .completed = taskRecord->completed,
                                                            .animates = taskData->animateOnUpdate,
                                                            .rewarded = false});
}

// Both conditions must hold. With a levelUnlock of 5, level 4 fails at once, while level 5 goes on
// to the required chapters, each of which must be among the completed ones. An empty id in the
// list counts as met.
bool ChapterSystem::CheckIfDependencyWasMet(const Ref<ChapterData>& chapterData) {
    if (runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel < chapterData->levelUnlock) {
        return false;
    }
    const auto& completed = runtimeChaptersProgressionDataService->GetCompletedChapters();
    return Lists::All(chapterData->requiredChapters,
                      [&](const std::string& id) { return id.empty() || Lists::Contains(completed, id); });
}

// Answers from the loaded clouds if the player is in the camp and there are some, and otherwise
// from the save. One remaining cloud of the group is enough to say no, and clouds without data are
// passed over.
bool ChapterSystem::IsFogLiftedInCamp(const std::string& groupTag) {
    // While the port is loaded its clouds are the truth; a port still loading has none yet, and then the save speaks.
    if (runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId == Constants::CAMP_LEVEL_ID) {
        constexpr Matcher Clouds = GameMatcher::AllOf(GameMatcher::Grid, GameMatcher::Cloud);
        const auto clouds = Contexts::sharedInstance().game.GetEntities(Clouds);
        if (!clouds.empty()) {
            return !Lists::Any(clouds, [&](const Ref<GameEntity>& cloud) {
                return cloud->cloud().data && cloud->cloud().data->groupTag == groupTag;
            });
        }
    }
    // Without a save the answer is no, so a task is not skipped for want of data. For the tag
    // "reef" a saved object named either "reef" or "reef_UI" means that the fog still lies there.
    const Ref<RuntimeLevelData> saved = runtimeLevelDataService->GetRuntimeLevelData(Constants::CAMP_LEVEL_ID);
    return saved && !Lists::Any(saved->runtimeGridObjects, [&](const Ref<RuntimeGridObjectData>& object) {
               return object->id == groupTag || object->id == groupTag + "_UI";
           });
}

// Skips a task whose goal was reached before its validator existed and so could not be counted by
// it. Types without a case here are left to their validators. A case that searches by target
// demands a target that is not empty, so a task without one is not taken as reached.
void ChapterSystem::CheckHistoric(const Ref<TaskValidator>& validator, const TaskData& taskData) {
    const Ref<RuntimeProgressionData> progression = runtimeProgressionDataService->GetRuntimeProgressionData();
    const std::string& target = taskData.target;
    bool reached = false;
    switch (taskData.taskType) {
        case TaskType::Claim:
            reached = !target.empty() && Lists::Contains(progression->claimedIslands, target);
            break;
        case TaskType::CompleteOrderObject:
            // With a maxShipLevel of 10 this holds from a shipLevel of 9 on. Any target other than
            // "ship" leaves the task to be counted as usual.
            reached =
                target == "ship" && progression->shipLevel + 1 >= dataProviderSystem->GetGameConfig()->maxShipLevel;
            break;
        case TaskType::DefeatFort:
            // The evidence is that the island is listed as visited; the record is not asked about
            // the fort itself.
            reached = !target.empty() && Lists::Contains(progression->visitedIslands, target);
            break;
        case TaskType::OpenZoneCloudPatch:
            // The areas are kept in one list for each zone, and the target may stand in any of
            // them, so the zone need not be known.
            reached = !target.empty() && Lists::Any(progression->zoneAreasUnlocked.Values(),
                                                    [&](const auto& areas) { return Lists::Contains(areas, target); });
            break;
        case TaskType::OpenIslandCloudPatch:
            // The fog may have been lifted before the chapter that asks for it began.
            reached = !target.empty() && IsFogLiftedInCamp(target);
            break;
        case TaskType::VisitIsland:
            // A chapter may begin on the very island that it sends the player to; a visit is counted only on
            // arrival, so without this they would have to sail off and come back.
            reached = !target.empty() && runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId == target;
            break;
        case TaskType::CompleteQuest:
            // Looks for the target among the tasks of completed chapters, which means collected
            // ones. A quest that is done in a chapter still waiting to be collected does not count
            // yet.
            reached = !target.empty() &&
                      Lists::Any(runtimeChaptersProgressionDataService->GetCompletedChapters(), [&](const auto& id) {
                          const Ref<ChapterData> chapter = dataProviderSystem->GetChapterData(id);
                          return chapter && Lists::Contains(chapter->tasks, target);
                      });
            break;
        default:
            break;
    }
    if (reached) {
        validator->SkipTask();
    }
}

// Moves on from a collected chapter: records it, starts its successors or frees its thread, and
// sees to the words that go with it. MarkTaskRewardedAndRemoveValidator has to run before the
// event that leads here, because a thread whose chapter is not yet rewarded is passed over.
void ChapterSystem::CompleteChapterWithReward(const std::string& chapterId) {
    auto& chapters = runtimeChaptersProgressionDataService->GetCurrentChapters();
    if (!chapters) {
        return;
    }
    auto& completed = runtimeChaptersProgressionDataService->GetCompletedChapters();
    for (const ChapterThreadType thread : CHAPTER_THREAD_TYPE) {
        if (!chapters->contains(thread) || !chapters->at(thread)->rewarded) {
            continue;
        }
        // Holds a reference of its own, so the record stays alive even if starting a successor
        // replaces the entry on this thread.
        const Ref<RuntimeChapterData> running = chapters->at(thread);
        if (running->chapterId == chapterId) {
            // Must come before the successors are looked at. CheckIfDependencyWasMet reads this
            // list, and a successor that requires this chapter would otherwise not qualify for its
            // introduction.
            completed.push_back(chapterId);
            questsUpdated.clear();
            tutorialService->Notify("completed_" + chapterId);
        }
        const Ref<ChapterData> data = dataProviderSystem->GetChapterData(chapterId);
        const std::vector<std::string> next = data ? data->nextChapterIds : std::vector<std::string>();
        if (!next.empty()) {
            for (const std::string& nextId : next) {
                // A successor that several chapters lead to may have been finished already and is
                // not started a second time.
                if (!Lists::Contains(completed, nextId)) {
                    StartChapter(nextId);
                }
            }
            PrepareNextBatchOfChapters(chapterId);
            // Closing words go first. When they end, the tutorial message brings in the
            // introductions gathered just above; without closing words the introductions are tried
            // at once.
            if (tutorialService->TryLoadTutorial("end_" + chapterId)) {
                currentSystemState = ChapterSystemState::WaitingOnOutroDialog;
            } else {
                CheckForIntroTutorials();
            }
        } else {
            // Nothing follows, so the thread is given up and its end announced under its name,
            // such as "Two".
            chapters->erase(thread);
            EventDispatcherService<std::string>::Dispatch(Constants::EVENT_CHAPTER_THREAD_COMPLETED,
                                                          std::string(EnumName(thread)));
        }
    }
    // A newly completed chapter or a freed thread may be just what a waiting chapter lacked, so
    // the waiting list is tried after the threads are settled.
    CheckChaptersWaitingToStart();
}

// Goes through a command whose output joins the id and the thread name with a comma: chapter "c7"
// on thread Two gives "c7,Two". A chapter without data is put on "Main".
void ChapterSystem::StartChapter(const std::string& chapterId) {
    const Ref<ChapterData> data = dataProviderSystem->GetChapterData(chapterId);
    const Ref<CommandData> command = MakeRef<CommandData>();
    command->type = Constants::COMMAND_INITIALISE_CHAPTER;
    command->output = chapterId + "," + (data ? std::string(EnumName(data->threadType)) : "Main");
    commandSystem->Execute(nullptr, command, Ref<GameEntity>());
}

// Fills the queue of introductions with the held ones first, then the direct successors, then the
// chapters that wait to start, which is also the order in which they are told. Chapters whose
// level or required chapters are not met are left out. An id may end up in the queue twice, which
// CheckForIntroTutorials allows for.
void ChapterSystem::PrepareNextBatchOfChapters(const std::string& chapterId) {
    // A second collection on the same showing of the Tasks keeps the words that the first one began to hold.
    upcomingChapters =
        runtimeChaptersProgressionDataService->GetRuntimeChapterProgressionData()->chaptersWaitingForTheTasks;
    const auto qualifies = [this](const std::string& id) {
        const Ref<ChapterData> data = dataProviderSystem->GetChapterData(id);
        return data && CheckIfDependencyWasMet(data);
    };
    if (const Ref<ChapterData> data = dataProviderSystem->GetChapterData(chapterId)) {
        for (const std::string& id : data->nextChapterIds) {
            if (qualifies(id)) {
                upcomingChapters.push_back(id);
            }
        }
    }
    for (const std::string& id :
         runtimeChaptersProgressionDataService->GetRuntimeChapterProgressionData()->chaptersWaitingToStart) {
        if (qualifies(id)) {
            upcomingChapters.push_back(id);
        }
    }
}

// Tells the next introduction in the queue, or holds the whole queue while a screen is open. The
// name in closing is handed to IsAScreenOpen because a panel that is just going still counts as
// open and would otherwise hold back the words that waited for it.
void ChapterSystem::CheckForIntroTutorials(const std::string& closing) {
    const Ref<RuntimeChaptersProgressionData> record =
        runtimeChaptersProgressionDataService->GetRuntimeChapterProgressionData();
    // Collecting leaves the Tasks open, whatever comes next: the words of the chapters that it started wait until the
    // player has put the Tasks away, rather than closing them under the player's finger. So for any other screen, such
    // as the mailbox that the words before asked the player to open: the words speak of the island that it hides.
    if (!upcomingChapters.empty() && guiService->IsAScreenOpen({closing})) {
        record->chaptersWaitingForTheTasks = upcomingChapters;
        WatchForTheScreensToGo();
        return;
    }
    screensWatch.Renew();
    // The words are about to be told, so they no longer count as held; if they stayed here, each
    // later closing of a panel would set them off again.
    record->chaptersWaitingForTheTasks.clear();
    // The loop erases from upcomingChapters, so it walks a copy.
    const std::vector<std::string> upcoming = upcomingChapters;
    for (const std::string& id : upcoming) {
        // Removes every copy of the id, so a chapter queued twice is introduced once. It happens
        // before loading, so that the end of these words leads on to the next chapter and not back
        // to this one.
        std::erase(upcomingChapters, id);
        // Collected already, from the Tasks that its words waited for: they would send the player after it again.
        if (Lists::Contains(record->completedChapters, id)) {
            continue;
        }
        // Stops at the first chapter that has words. With "a", "b" and "c" queued and no tutorial
        // for "a", "b" is told, and "c" stays in the queue until the message that "b" has ended.
        if (tutorialService->TryLoadTutorial("start_" + id)) {
            currentSystemState = ChapterSystemState::WaitingOnIntroDialog;
            return;
        }
    }
}

void ChapterSystem::WatchForTheScreensToGo() {
    screensWatch.Renew();
    // The Tasks say when they go; other screens, such as the mailbox, are looked at after every frame. Words that
    // waited for one wait also for a lesson under way to end.
    Slot<FrameLoop>().On(FramePhase::Late, screensWatch, [this] {
        // All three must be clear in the same frame. CheckForIntroTutorials then runs its own test
        // for open screens, and if it goes on to the words it renews the watch that this callback
        // is registered with.
        if (guiService->IsAScreenOpen() || hudService->ShowsCard() || tutorialService->IsTutorialActive()) {
            return;
        }
        CheckForIntroTutorials();
    });
}

// Starts the waiting chapters whose conditions are now met and whose thread is free, takes them
// off the list and queues their introductions. Chapters that fail a test stay on the list for the
// next pirate level or collection.
void ChapterSystem::CheckChaptersWaitingToStart() {
    const Ref<RuntimeChaptersProgressionData> record =
        runtimeChaptersProgressionDataService->GetRuntimeChapterProgressionData();
    if (record->chaptersWaitingToStart.empty()) {
        return;
    }
    // Walks a copy, since starting a chapter runs a command that could alter the record's own list
    // during the loop.
    const std::vector<std::string> waiting = record->chaptersWaitingToStart;
    std::vector<std::string> started;
    for (const std::string& id : waiting) {
        const Ref<ChapterData> data = dataProviderSystem->GetChapterData(id);
        if (!data || !CheckIfDependencyWasMet(data)) {
            continue;
        }
        // A collected chapter may still hold its thread while its successor waited; that thread counts as free.
        const auto& chapters = record->currentChapters;
        // Looked up anew for each id, because a start earlier in this loop may have filled the
        // thread. Of two chapters waiting for one thread, the second then stays on the list.
        if (chapters && chapters->contains(data->threadType) && !IsCollected(*chapters->at(data->threadType))) {
            continue;
        }
        // A chapter that is completed already is not started, but it still goes into started
        // below, so that it leaves the waiting list. CheckForIntroTutorials later drops it from
        // the introductions too.
        if (!Lists::Contains(record->completedChapters, id)) {
            StartChapter(id);
        }
        started.push_back(id);
    }
    std::erase_if(record->chaptersWaitingToStart, [&](const std::string& id) { return Lists::Contains(started, id); });
    // A chapter that waited for the pirate level is introduced as it starts, or, while other words are being said, once
    // they are put away: loading a tutorial cuts short the one under way.
    for (const std::string& id : started) {
        if (!Lists::Contains(upcomingChapters, id)) {
            upcomingChapters.push_back(id);
        }
    }
    // If a tutorial is under way the ids remain in upcomingChapters, and the message that ends it
    // picks them up.
    if (!started.empty() && currentSystemState == ChapterSystemState::Default && !tutorialService->IsTutorialActive()) {
        CheckForIntroTutorials();
    }
}

// Builds the record of a new chapter with one fresh task record for each task id, in the order of
// the data. That order matters, as the first task is the one that decides the chapter. A chapter
// without tasks is reported and gets no record, since it could never be completed.
void ChapterSystem::CreateNewRuntimeChapterData(const Ref<ChapterData>& chapterData, const std::vector<Loot>& rewards) {
    if (chapterData->tasks.empty()) {
        ErrorReporting::RecordException("[Quests V2]",
                                        "Chapter: " + chapterData->id + " does not have tasks assigned!");
        return;
    }
    const Ref<RuntimeChapterData> chapter = MakeRef<RuntimeChapterData>();
    chapter->chapterId = chapterData->id;
    chapter->rewards = rewards;
    for (const std::string& taskId : chapterData->tasks) {
        const Ref<RuntimeTaskData> task = MakeRef<RuntimeTaskData>();
        task->taskId = taskId;
        chapter->runtimeTaskData.push_back(task);
    }
    auto& chapters = runtimeChaptersProgressionDataService->GetCurrentChapters();
    // The threads may have no map yet, for a first chapter, and one is made here.
    if (!chapters) {
        chapters.emplace();
    }
    // A chapter already on the thread is kept, so the thread has to be cleared beforehand for the
    // new one to take its place.
    if (!chapters->contains(chapterData->threadType)) {
        chapters->emplace(chapterData->threadType, chapter);
    }
    // Sent after the record is in place, because this system answers it with SetupChapters, which
    // looks through the current chapters for tasks to watch.
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_CHAPTER_STARTED, chapterData->id);
}

// The first step of collecting. It sets the rewarded flags that CompleteChapterWithReward looks
// for, and runs the handler only on the call that sets them, so a second call for the same chapter
// does not run it again.
void ChapterSystem::MarkTaskRewardedAndRemoveValidator(ChapterThreadType thread, const Action<>& rewardedHandler) {
    auto& chapters = runtimeChaptersProgressionDataService->GetCurrentChapters();
    if (!chapters || !chapters->contains(thread)) {
        return;
    }
    const Ref<RuntimeChapterData> chapter = chapters->at(thread);
    if (!chapter->runtimeTaskData.empty() && !chapter->runtimeTaskData.front()->rewarded) {
        // Both flags are set before the handler runs; if the handler leads back here, the chapter
        // is found rewarded and the handler is not run twice.
        chapter->rewarded = true;
        chapter->runtimeTaskData.front()->rewarded = true;
        if (rewardedHandler) {
            rewardedHandler();
        }
    }
    // Outside the condition, so the validators go even when the chapter had been rewarded earlier.
    taskValidators.erase(chapter->chapterId);
}

// Skips every watched task of a chapter. A chapter without validators, such as one whose
// conditions are not met yet, is left as it is.
void ChapterSystem::SkipChapter(const std::string& chapterId) {
    if (!runtimeChaptersProgressionDataService->GetCurrentChapters() || !taskValidators.contains(chapterId)) {
        return;
    }
    // The references are copied out first. Skipping a task may set off handlers, and one that
    // erases the chapter's entry, as MarkTaskRewardedAndRemoveValidator does, would otherwise pull
    // the map away from under the loop.
    std::vector<Ref<TaskValidator>> validators;
    for (const auto& [taskId, validator] : taskValidators.at(chapterId)) {
        validators.push_back(validator);
    }
    for (const Ref<TaskValidator>& validator : validators) {
        validator->SkipTask();
    }
}

void ChapterSystem::AddProgressToTask(const std::string& chapterId, const std::string& taskId, int addedProgress) {
    if (!runtimeChaptersProgressionDataService->GetCurrentChapters()) {
        return;
    }
    // Uses find instead of the index operator, which would leave an empty entry behind for an
    // unknown chapter. Progress for a task without a validator is dropped.
    const auto chapter = taskValidators.find(chapterId);
    if (chapter == taskValidators.end() || !chapter->second.contains(taskId)) {
        return;
    }
    // A copy of the reference keeps the validator alive for the whole call, even if the added
    // progress leads to its removal from the map.
    const Ref<TaskValidator> validator = chapter->second.at(taskId);
    validator->IncreaseProgress(addedProgress);
}

bool ChapterSystem::ShowQuestNotification(const std::string& questId) const {
    return Lists::Contains(questsUpdated, questId);
}

// The id is the lower-case name behind a prefix, so Marlow gives "portrait_marlow". A new
// character needs a case here; without one it is reported and gets an empty id.
std::string ChapterSystem::GetCharacterPortraitId(CharacterPortraitType character) {
    switch (character) {
        case CharacterPortraitType::Marlow:
        case CharacterPortraitType::Wren:
        case CharacterPortraitType::Barnaby:
        case CharacterPortraitType::Odessa:
        case CharacterPortraitType::Pip:
        case CharacterPortraitType::Grimsby:
        case CharacterPortraitType::Isolde:
        case CharacterPortraitType::Tobias:
        case CharacterPortraitType::Coral:
        case CharacterPortraitType::Fennick:
        case CharacterPortraitType::Morwenna:
            return "portrait_" + Strings::ToLower(std::string(EnumName(character)));
        default:
            ErrorReporting::RecordException("[Quests]", Format("Sprite was null for {0}", EnumName(character)));
            return "";
    }
}

// Chooses the validator in three steps: types with a case of their own, then two ranges of the
// enum for fractional and whole amounts, and last a plain counter for the rest. Because the cases
// come first, they win over a range that includes the same type.
Ref<TaskValidator> ChapterSystem::GetTaskValidator(TaskType taskType, const std::string& chapterId,
                                                   const std::string& questId, const Ref<TaskData>& taskData,
                                                   const Ref<RuntimeTaskData>& runtimeTaskData) {
    const int value = static_cast<int>(taskType);
    // The type may hold a number that no enumerator has, and the plain counter at the end would
    // accept it silently. The bound relies on HaveEquippedImpactFigurehead being the last
    // enumerator, so a type added behind it has to move the bound.
    if (value < 0 || value > static_cast<int>(TaskType::HaveEquippedImpactFigurehead)) {
        throw std::out_of_range(Format("taskType: {0} has no validator", value));
    }
    const std::string event = TaskEvents::IdOf(taskType);
    const ValidatorFactory::Base base{chapterId, taskData, runtimeTaskData, event};
    using Type = EquipmentType;
    using Specialty = EquipmentSpecialtyType;
    switch (taskType) {
        case TaskType::DestroyInZoneRetainHpAboveConditionObject:
        case TaskType::DestroyInZoneRetainHpAboveConditionType:
            return MakeRef<DestroyZoneObjectWithHpHigherThanValidator>(chapterId, questId, taskData, runtimeTaskData,
                                                                       event);
        case TaskType::CollectFromGridType:
            return ValidatorFactory::InventoryItemPickupValidator(base);
        case TaskType::ReachShipLevel:
            return ValidatorFactory::ReachShipLevelValidator(base);
        case TaskType::ReachShipPartLevel:
            return ValidatorFactory::ReachShipPartLevelValidator(base);
        case TaskType::ReachPL:
            return ValidatorFactory::ReachPirateLevelValidator(base);
        case TaskType::HaveUnlockZoneArea:
            return ValidatorFactory::UnlockedZoneAreaValidator(base);
        case TaskType::HaveUnlockFogArea:
            return ValidatorFactory::UnlockedIslandCloudValidator(base);
        case TaskType::OpenObject:
        case TaskType::OpenChestObject:
        case TaskType::OpenCrateObject:
            return ValidatorFactory::OpenLootContainerValidator(base);
        case TaskType::HaveObject:
        case TaskType::HaveInInventoryType:
            return ValidatorFactory::HaveItemValidator(base);
        case TaskType::HaveEquipped:
            return ValidatorFactory::HaveEquippedValidator(base);
        case TaskType::HaveEquippedPierceEquipment:
            // The two optional arguments narrow the equipment by kind and by specialty, and
            // nullopt leaves one open. This case fixes only the specialty, the one for any weapon
            // only the kind, and the one for a piercing weapon both.
            return ValidatorFactory::HaveEquippedByTypeValidator(base, std::nullopt, Specialty::Pierce);
        case TaskType::HaveEquippedBlastEquipment:
            return ValidatorFactory::HaveEquippedByTypeValidator(base, std::nullopt, Specialty::Blast);
        case TaskType::HaveEquippedImpactEquipment:
            return ValidatorFactory::HaveEquippedByTypeValidator(base, std::nullopt, Specialty::Impact);
        case TaskType::HaveEquippedWeapon:
            return ValidatorFactory::HaveEquippedByTypeValidator(base, Type::Weapon, std::nullopt);
        case TaskType::HaveEquippedPierceWeapon:
            return ValidatorFactory::HaveEquippedByTypeValidator(base, Type::Weapon, Specialty::Pierce);
        case TaskType::HaveEquippedBlastWeapon:
            return ValidatorFactory::HaveEquippedByTypeValidator(base, Type::Weapon, Specialty::Blast);
        case TaskType::HaveEquippedImpactWeapon:
            return ValidatorFactory::HaveEquippedByTypeValidator(base, Type::Weapon, Specialty::Impact);
        case TaskType::HaveEquippedArmor:
            return ValidatorFactory::HaveEquippedByTypeValidator(base, Type::Armor, std::nullopt);
        case TaskType::HaveEquippedPierceArmor:
            return ValidatorFactory::HaveEquippedByTypeValidator(base, Type::Armor, Specialty::Pierce);
        case TaskType::HaveEquippedBlastArmor:
            return ValidatorFactory::HaveEquippedByTypeValidator(base, Type::Armor, Specialty::Blast);
        case TaskType::HaveEquippedImpactArmor:
            return ValidatorFactory::HaveEquippedByTypeValidator(base, Type::Armor, Specialty::Impact);
        case TaskType::HaveEquippedFigurehead:
            return ValidatorFactory::HaveEquippedFigureheadValidator(base);
        case TaskType::HaveEquippedPierceFigurehead:
            return ValidatorFactory::HaveEquippedFigureheadByTypeValidator(base, Specialty::Pierce);
        case TaskType::HaveEquippedBlastFigurehead:
            return ValidatorFactory::HaveEquippedFigureheadByTypeValidator(base, Specialty::Blast);
        case TaskType::HaveEquippedImpactFigurehead:
            return ValidatorFactory::HaveEquippedFigureheadByTypeValidator(base, Specialty::Impact);
        default:
            break;
    }
    // The range follows the order of the enum: a type inserted between GainXp and
    // ResistDamageWithImpact is counted in floats without further change here. SailDistance is
    // named by itself in addition to the range.
    if (taskType == TaskType::SailDistance ||
        (value >= static_cast<int>(TaskType::GainXp) && value <= static_cast<int>(TaskType::ResistDamageWithImpact))) {
        return MakeRef<FloatCounterValidator>(chapterId, questId, taskData, runtimeTaskData, event);
    }
    // Also bound to the order of the enum, from GainGold to SpendGemsInShop with both ends
    // included. A type moved out of it falls through to the plain counter below.
    if (value >= static_cast<int>(TaskType::GainGold) && value <= static_cast<int>(TaskType::SpendGemsInShop)) {
        return MakeRef<IntCounterValidator>(chapterId, questId, taskData, runtimeTaskData, event);
    }
    return MakeRef<CounterValidator>(chapterId, questId, taskData, runtimeTaskData, event);
}

}  // namespace brinehold
