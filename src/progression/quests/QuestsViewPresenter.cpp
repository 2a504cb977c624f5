/*
 * Keeps the rows of the quest panel in step with the runtime chapter data, along two paths.
 * SetupPresenters drops the rows and builds new ones when the panel appears and when a chapter
 * starts or ends, while UpdateHudPresenters refills or hides rows that already exist as progress
 * comes in. Both share the map of rows keyed by thread, and both finish in UpdateIndexPresenters,
 * which orders the visible rows and switches the empty state. Events are subscribed to in
 * OnAppear, after the first build, and dropped in OnDisappear.
 */
#include "progression/quests/QuestsViewPresenter.h"

#include "analytics/AnalyticTracker.h"
#include "app/base/constants/EventIds.h"
#include "app/base/constants/TemplateIds.h"
#include "app/base/events/EventDispatcherService.h"
#include "app/base/time/GameTimeSystem.h"
#include "commands/utilities/GameUtils.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/progression/ChapterData.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/records/sea/LevelDetailsData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimePlayerDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "platform/core/Format.h"
#include "platform/scene/templates/ScriptRegistry.h"
#include "progression/quests/QuestsTaskComponentViewPresenter.h"
#include "ui/gui/GUIService.h"
#include "ui/panel_ids/quest_panel.h"
#include "ui/terms/Quests.h"

namespace brinehold {

REGISTER_SCRIPT(QuestsViewPresenter);

void QuestsViewPresenter::Awake() {
    closeButton->onClick.Add(this, [this] { OnCloseButtonHandler(); });
}

void QuestsViewPresenter::OnAppear() {
    const auto level =
        dataProviderSystem->GetLevelDetailsData(runtimePlayerDataService->GetRuntimePlayerData()->currentLevelId);
    if (level && level->isZone) {
        GameTimeSystem::Stop();
    }
    const Counts counts = SetupPresenters();
    // The flag keeps a second OnAppear without an OnDisappear in between from subscribing again;
    // the rows are still rebuilt in that case.
    if (!listening) {
        for (const char* eventId :
             {Constants::EVENT_CHAPTER_STARTED, Constants::EVENT_TASK_UPDATED, Constants::EVENT_CHAPTER_UPDATED,
              Constants::EVENT_CHAPTER_COMPLETED, Constants::EVENT_CHAPTER_THREAD_COMPLETED}) {
            EventDispatcherService<std::string>::Subscribe(this, eventId);
        }
        EventDispatcherService<TaskUpdatedEventData>::Subscribe(this, Constants::EVENT_TASK_UPDATED);
        listening = true;
    }
    AnalyticTracker::TrackQuestHudOpen(counts.active, counts.completed);
}

void QuestsViewPresenter::OnDisappear() {
    GameTimeSystem::Resume();
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<TaskUpdatedEventData>::Unsubscribe(this);
    // Must be cleared together with the subscriptions, or the next OnAppear would skip subscribing
    // and the rows would stop following progress.
    listening = false;
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_PANEL_CLOSED, Constants::PANEL_QUEST_PANEL);
}

void QuestsViewPresenter::OnCloseButtonHandler() {
    // OnDisappear does not mark anything, so hiding the panel without going through this handler
    // leaves the chapters' seen state as it was.
    runtimeChaptersProgressionDataService->MarkActiveChaptersAsSeen();
    guiService->ClosePanelView(Constants::PANEL_QUEST_PANEL, /*refreshPanels=*/true);
}

// The two checks are not exclusive: a completed thread first rebuilds the rows and then refreshes
// them, in that order, so the refresh works on the new rows. A plain chapter update only
// refreshes.
void QuestsViewPresenter::Receive(const std::string& eventId, const std::string& /*value*/) {
    if (eventId == Constants::EVENT_CHAPTER_STARTED || eventId == Constants::EVENT_CHAPTER_COMPLETED ||
        eventId == Constants::EVENT_CHAPTER_THREAD_COMPLETED) {
        SetupPresenters();
    }
    if (eventId == Constants::EVENT_CHAPTER_UPDATED || eventId == Constants::EVENT_CHAPTER_THREAD_COMPLETED) {
        UpdateHudPresenters();
    }
}

void QuestsViewPresenter::Receive(const std::string& /*eventId*/, const TaskUpdatedEventData& /*value*/) {
    UpdateHudPresenters();
}

// Rebuilds every row from the current chapters and returns how many rows were made and how many
// chapters are already collected; OnAppear passes these counts to the analytics, the event path
// ignores them.
QuestsViewPresenter::Counts QuestsViewPresenter::SetupPresenters() {
    // Old rows have to be hidden before the map is cleared, because the map holds the handles used
    // here to reach them. Skipping this would leave them on screen beside the new ones.
    for (auto& [thread, row] : questsPresenters) {
        if (row) {
            row->SetActive(false);
        }
    }
    questsPresenters.clear();
    Counts counts;
    const auto& chapters = runtimeChaptersProgressionDataService->GetCurrentChapters();
    if (chapters) {
        for (const auto& [thread, chapter] : *chapters) {
            const Ref<ChapterData> chapterData = dataProviderSystem->GetChapterData(chapter->chapterId);
            const bool hasTask = !chapter->runtimeTaskData.empty();
            const Ref<TaskData> taskData =
                chapterData && hasTask ? dataProviderSystem->GetTaskData(chapter->runtimeTaskData.front()->taskId)
                                       : nullptr;
            // A chapter saved without its task still gets its row, which reports the damage and stays empty.
            if (!chapterData || (hasTask && !taskData)) {
                continue;
            }
            // Completed alone is not enough to drop a chapter: until its reward is collected it
            // keeps a row, since the collect button sits there, and it counts as active.
            if (chapter->completed && chapter->rewarded) {
                ++counts.completed;
                continue;
            }
            // One row per thread: should a thread turn up twice, the first chapter that got a row
            // keeps it.
            if (questsPresenters.contains(thread)) {
                continue;
            }
            const Handle<Node> row =
                GameUtils::CreateComponent(*dataProviderSystem, Constants::TEMPLATE_QUEST_COMPONENT, questsRoot);
            if (const auto presenter = row->GetScript<QuestsTaskComponentViewPresenter>()) {
                presenter->Setup(chapter, chapterData, taskData);
                questsPresenters[thread] = presenter;
                ++counts.active;
            }
        }
    }
    UpdateIndexPresenters();
    return counts;
}

// Never creates rows, so a thread without one is passed over until SetupPresenters runs. A
// collected chapter has its row hidden but left in the map, and a row whose chapter or task record
// can't be found keeps its last contents.
void QuestsViewPresenter::UpdateHudPresenters() {
    const auto& chapters = runtimeChaptersProgressionDataService->GetCurrentChapters();
    if (chapters) {
        for (const auto& [thread, chapter] : *chapters) {
            const auto row = questsPresenters.find(thread);
            if (row == questsPresenters.end() || !row->second) {
                continue;
            }
            if (chapter->completed && chapter->rewarded) {
                row->second->SetActive(false);
                continue;
            }
            const Ref<ChapterData> chapterData = dataProviderSystem->GetChapterData(chapter->chapterId);
            const Ref<TaskData> taskData =
                chapterData && !chapter->runtimeTaskData.empty()
                    ? dataProviderSystem->GetTaskData(chapter->runtimeTaskData.front()->taskId)
                    : nullptr;
            if (taskData) {
                row->second->Setup(chapter, chapterData, taskData);
            }
        }
    }
    UpdateIndexPresenters();
}

void QuestsViewPresenter::UpdateIndexPresenters() {
    int shown = 0;
    for (const auto& [thread, row] : questsPresenters) {
        if (row && row->GetNode().ActiveSelf()) {
            // The map is sorted by thread type, so rows appear in that order, and hidden ones take
            // no index. With three rows and the second hidden, the first gets 0 and the third gets
            // 1, and shown ends at 2.
            row->GetNode().SetSiblingIndex(shown++);
        }
    }
    emptyState->SetActive(shown == 0);
    if (shown == 0) {
        ShowWhatComesNext();
    }
}

void QuestsViewPresenter::ShowWhatComesNext() {
    // A chapter that waits for more renown is the next goal, so its level is named; without one the story is done.
    const int pirateLevel = runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel;
    int nextLevel = 0;
    for (const std::string& chapterId :
         runtimeChaptersProgressionDataService->GetRuntimeChapterProgressionData()->chaptersWaitingToStart) {
        const Ref<ChapterData> chapter = dataProviderSystem->GetChapterData(chapterId);
        // Picks the lowest unlock level above the player's own, with 0 meaning none found yet. At
        // pirate level 5 with chapters waiting for 12, 8 and 3, it takes 12, replaces it with 8
        // and ignores 3, so the text names 8. If only the chapter for 3 waited, the result would
        // stay 0 and the general empty text would show.
        if (chapter && chapter->levelUnlock > pirateLevel && (nextLevel == 0 || chapter->levelUnlock < nextLevel)) {
            nextLevel = chapter->levelUnlock;
        }
    }
    emptyText->SetText(nextLevel > 0 ? Format(ScriptLocalization::Quests::NextAtLevel(), nextLevel)
                                     : ScriptLocalization::Quests::Empty());
}

}  // namespace brinehold
