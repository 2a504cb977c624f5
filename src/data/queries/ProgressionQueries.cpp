/*
 * Answers lookups of chapters, quests, tasks, tier missions, dialogs, tutorials and message
 * templates, and keeps track of completed tutorials. The content comes from `tables`, while
 * completion is a flag per tutorial in `database`. The three methods that read, set and clear this
 * flag share one key function, so they agree on where it is stored.
 */
#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/StaticTables.h"
#include "data/records/presentation/DialogData.h"
#include "data/records/presentation/MailTemplateData.h"
#include "data/records/presentation/NotificationTemplateData.h"
#include "data/records/progression/ChapterData.h"
#include "data/records/progression/QuestData.h"
#include "data/records/progression/TaskData.h"
#include "data/records/progression/TierMissionData.h"
#include "data/records/progression/TutorialData.h"
#include "data/records/progression/TutorialStep.h"
#include "data/store/DatabaseService.h"
#include "platform/core/Lists.h"

namespace brinehold {

namespace {

// The tutorial "intro" gets the key "complete_intro". Completions already saved are found only
// under this prefix, so changing it would make finished tutorials count as open.
std::string CompletionKey(const std::string& tutorialId) {
    return "complete_" + tutorialId;
}

}  // namespace

Ref<ChapterData> DataProviderSystem::GetChapterData(const std::string& id) {
    return tables->Find<ChaptersDataRoot>(Constants::DB_KEY_CHAPTERS_DATA_ROOT, &ChapterData::id, id);
}

const std::vector<Ref<ChapterData>>& DataProviderSystem::GetChaptersData() {
    return tables->Rows<ChaptersDataRoot>(Constants::DB_KEY_CHAPTERS_DATA_ROOT);
}

Ref<QuestData> DataProviderSystem::GetQuestData(const std::string& id) {
    return tables->Find<QuestsDataRoot>(Constants::DB_KEY_QUESTS_DATA_ROOT, &QuestData::id, id);
}

Ref<TaskData> DataProviderSystem::GetTaskData(const std::string& id) {
    return tables->Find<TasksDataRoot>(Constants::DB_KEY_TASKS_DATA_ROOT, &TaskData::id, id);
}

Ref<TierMissionData> DataProviderSystem::GetTierMissionListData(const std::string& tierId) {
    return tables->Find<TierMissionDataRoot>(Constants::DB_KEY_CHEST_MISSIONS_TIER_MISSION_DATA_ROOT,
                                             &TierMissionData::tierId, tierId);
}

// Finds the one row for the tier and mission type, then keeps the tasks that the level has
// unlocked. With unlock levels 1, 4 and 8, a `pirateLevel` of 4 keeps the first two. An empty
// result can mean that there is no such row or that nothing in it is unlocked yet.
std::vector<std::string> DataProviderSystem::GetTasksForTier(int tier, MissionType type, int pirateLevel) {
    const auto& tiers = tables->Rows<TierMissionDataRoot>(Constants::DB_KEY_CHEST_MISSIONS_TIER_MISSION_DATA_ROOT);
    const Ref<TierMissionData> missions =
        Lists::FindFirst(tiers, [&](const auto& row) { return row->tier == tier && row->type == type; });
    if (!missions) {
        return {};
    }
    return Lists::Where(missions->tasks, [&](const std::string& taskId) {
        const Ref<TaskData> task = GetTaskData(taskId);
        // A task id without a row in the task table is dropped silently.
        return task && task->levelUnlock <= pirateLevel;
    });
}

std::vector<Ref<DialogData>> DataProviderSystem::GetDialogs(const std::string& dialogId) {
    return tables->ScanAll<DialogDataRoot>(Constants::DB_KEY_DIALOG_DATA_ROOT, &DialogData::dialogId, dialogId);
}

// No value means that the table itself is absent, while an empty list means that it is there
// without rows. Callers should keep the two apart. The list is a copy of the table's rows.
std::optional<std::vector<Ref<TutorialData>>> DataProviderSystem::GetAvailableTutorials() {
    const auto table = tables->RootOrNone<AvailableTutorialsRoot>(Constants::DB_KEY_TUTORIALS_DATA_ROOT);
    return table ? std::optional(table->root) : std::nullopt;
}

// Makes the same distinction between an absent table and an empty one as GetAvailableTutorials.
std::optional<std::vector<Ref<TutorialStep>>> DataProviderSystem::GetAllTutorialsSteps() {
    const auto table = tables->RootOrNone<AvailableTutorialStepsRoot>(Constants::DB_KEY_TUTORIAL_STEPS_DATA_ROOT);
    return table ? std::optional(table->root) : std::nullopt;
}

bool DataProviderSystem::IsTutorialComplete(const std::string& tutorialId) {
    // The default of false makes a tutorial that was never recorded count as not completed.
    return database->Get<bool>(CompletionKey(tutorialId), false);
}

// The flag is always marked to persist; `flush` is passed on as the caller gave it.
void DataProviderSystem::CompleteTutorial(const std::string& tutorialId, bool flush) {
    database->Set(CompletionKey(tutorialId), true, /*persist=*/true, flush);
}

void DataProviderSystem::ResetTutorial(const std::string& tutorialId, bool saveToCloud) {
    // The key is removed rather than set to false, after which IsTutorialComplete falls back to
    // its default.
    database->ClearKeys({CompletionKey(tutorialId)}, saveToCloud);
}

Ref<NotificationTemplateData> DataProviderSystem::GetNotificationTemplateData(const std::string& templateId) {
    return tables->Find<NotificationTemplateDataRoot>(Constants::DB_KEY_NOTIFICATION_TEMPLATE_DATA_ROOT,
                                                      &NotificationTemplateData::notificationId, templateId);
}

Ref<MailTemplateData> DataProviderSystem::GetMailTemplateData(const std::string& templateId) {
    return tables->Find<MailTemplateDataRoot>(Constants::DB_KEY_MAILBOX_TEMPLATE_ROOT_DATA, &MailTemplateData::objectId,
                                              templateId);
}

}  // namespace brinehold
