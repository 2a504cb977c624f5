#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/base/events/IEventListener.h"
#include "data/records/enums/ChapterThreadType.h"
#include "data/records/enums/CharacterPortraitType.h"
#include "data/records/enums/TaskType.h"
#include "data/records/save/Loot.h"
#include "platform/core/Action.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"
#include "progression/chapters/TaskUpdatedEventData.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class GUIService;
class HUD_Service;
class RuntimeChaptersProgressionDataService;
class RuntimeLevelDataService;
class RuntimePlayerDataService;
class RuntimeProgressionDataService;
class TaskValidator;
class TutorialService;
struct ChapterData;
struct QuestUpdatedEventData;
struct RuntimeChapterData;
struct RuntimeTaskData;
struct TaskData;

enum class ChapterSystemState { Default = 0, WaitingOnIntroDialog = 1, WaitingOnOutroDialog = 2 };

/// Leads the player through the story. Four threads of chapters run side by side, one chapter each at a time. The
/// first task of a running chapter is watched by a validator; once it is done the player collects the chapter on the
/// quest screen, and the chapters that follow start, or wait for their level, their forerunners or their thread.
class ChapterSystem : public IInitializeSystem,
                      public ITearDownSystem,
                      public IEventListener<TaskUpdatedEventData>,
                      public IEventListener<std::string>,
                      public IEventListener<>,
                      public IEventListener<int>,
                      public IEventListener<QuestUpdatedEventData> {
public:
    /// Every walk over the threads goes through this list, since the walk itself adds and removes running chapters.
    static const std::vector<ChapterThreadType> CHAPTER_THREAD_TYPE;

    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const TaskUpdatedEventData& value) override;
    void Receive(const std::string& eventId, const std::string& value) override;
    void Receive(const std::string& eventId) override;
    void Receive(const std::string& eventId, const int& value) override;
    void Receive(const std::string& eventId, const QuestUpdatedEventData& value) override;

    bool CheckIfDependencyWasMet(const Ref<ChapterData>& chapterData);
    void CompleteChapterWithReward(const std::string& chapterId);
    /// Calls the handler only the first time for the same chapter.
    void MarkTaskRewardedAndRemoveValidator(ChapterThreadType thread, const Action<>& rewardedHandler);
    void SkipChapter(const std::string& chapterId);
    void AddProgressToTask(const std::string& chapterId, const std::string& taskId, int addedProgress);
    std::string GetCharacterPortraitId(CharacterPortraitType character);
    bool ShowQuestNotification() const { return !questsUpdated.empty(); }
    bool ShowQuestNotification(const std::string& questId) const;
    Ref<TaskValidator> GetTaskValidator(TaskType taskType, const std::string& chapterId, const std::string& questId,
                                        const Ref<TaskData>& taskData, const Ref<RuntimeTaskData>& runtimeTaskData);

    /// Puts a new chapter into its thread if the thread is free, and announces it.
    void CreateNewRuntimeChapterData(const Ref<ChapterData>& chapterData, const std::vector<Loot>& rewards);
    void CheckChaptersWaitingToStart();

    ChapterSystemState currentSystemState = ChapterSystemState::Default;
    std::vector<std::string> upcomingChapters;

private:
    void SetupChapters();
    void TrySetupTask(const Ref<RuntimeTaskData>& taskRecord, const Ref<RuntimeChapterData>& chapter);
    void CheckHistoric(const Ref<TaskValidator>& validator, const TaskData& taskData);
    /// Whether no cloud of the group is left over the port.
    bool IsFogLiftedInCamp(const std::string& groupTag);
    void PrepareNextBatchOfChapters(const std::string& chapterId);
    /// Tells the words of the next chapter that has some, once no screen but `closing`, which is going, lies over the
    /// island.
    void CheckForIntroTutorials(const std::string& closing = "");
    /// Tells the words that wait once no screen lies over the island, no object's card stands on it and no lesson is
    /// under way.
    void WatchForTheScreensToGo();
    void StartChapter(const std::string& chapterId);
    void ReleaseValidators();

    Injected<RuntimeChaptersProgressionDataService> runtimeChaptersProgressionDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<TutorialService> tutorialService;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<CommandSystem> commandSystem;
    Injected<GUIService> guiService;
    Injected<HUD_Service> hudService;

    bool subscribed = false;
    bool chapterSystemInitialized = false;
    /// Looks for the screens to go while words wait for them.
    Lifetime screensWatch;
    std::map<std::string, std::map<std::string, Ref<TaskValidator>>> taskValidators;
    std::vector<std::string> questsUpdated;
};

}  // namespace brinehold
