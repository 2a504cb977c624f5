/*
 * Loads the chapter record from the store on first use and then hands out references into that one
 * object, so callers change the cached record directly. The questions about active chapters work
 * on a list that ActiveChapters() builds from the chapter map; its entries point to the same
 * chapters, so marking one marks it in the record. Only MarkActiveChaptersAsSeen flushes to the
 * store; the other changes here stay in memory.
 */
#include "data/runtime/RuntimeChaptersProgressionDataService.h"

#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/progression/TaskData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/store/DatabaseService.h"
#include "platform/core/Format.h"
#include "platform/core/Lists.h"
#include "platform/json/Json.h"
#include "progression/chapters/ChapterSystem.h"

namespace brinehold {

Ref<RuntimeChaptersProgressionData> RuntimeChaptersProgressionDataService::GetRuntimeChapterProgressionData() {
    // A null answer is not remembered, so the store is asked again at the next call.
    if (!record) {
        record = database->Get<Ref<RuntimeChaptersProgressionData>>(Constants::DB_KEY_CHAPTERS_PROGRESSION_DATA);
    }
    return record;
}

std::optional<OrderedMap<ChapterThreadType, Ref<RuntimeChapterData>>>&
RuntimeChaptersProgressionDataService::GetCurrentChapters() {
    // The record must exist by now, as it is not checked for null. The returned reference points
    // into it and is good only as long as the record lives, so don't keep it across ClearCache.
    return GetRuntimeChapterProgressionData()->currentChapters;
}

std::vector<std::string>& RuntimeChaptersProgressionDataService::GetCompletedChapters() {
    return GetRuntimeChapterProgressionData()->completedChapters;
}

bool RuntimeChaptersProgressionDataService::IsThreadFree(ChapterThreadType thread) {
    const auto& chapters = GetCurrentChapters();
    // A completed chapter keeps its thread taken for as long as it is in the map.
    return chapters && !chapters->contains(thread);
}

bool RuntimeChaptersProgressionDataService::IsAnyActiveChapterComplete() {
    return Lists::Any(ActiveChapters(), [](const auto& chapter) { return chapter->completed; });
}

bool RuntimeChaptersProgressionDataService::IsAnyActiveChapterPendingReward() {
    return Lists::Any(ActiveChapters(), [](const auto& chapter) { return chapter->completed && !chapter->rewarded; });
}

int RuntimeChaptersProgressionDataService::UnseenActiveChapters() {
    return Lists::Count(ActiveChapters(), [](const auto& chapter) { return !chapter->seen; });
}

void RuntimeChaptersProgressionDataService::MarkActiveChaptersAsSeen() {
    if (UnseenActiveChapters() == 0) {
        return;
    }
    for (const Ref<RuntimeChapterData>& chapter : ActiveChapters()) {
        chapter->seen = true;
    }
    // Written at once: the next full save may be far off, and a game killed before it showed every chapter new again.
    database->FlushKeys({Constants::DB_KEY_CHAPTERS_PROGRESSION_DATA});
}

std::string RuntimeChaptersProgressionDataService::AnalyticChapterProgress() {
    std::vector<std::string> lines;
    for (const Ref<RuntimeChapterData>& chapter : ActiveChapters()) {
        // The cheap tests for completion and tasks stand around the dependency check, and a
        // chapter must have a task before front() may be called.
        if (!IsUnderWay(*chapter) || chapter->runtimeTaskData.empty()) {
            continue;
        }
        const Ref<RuntimeTaskData> task = chapter->runtimeTaskData.front();
        // The target amount comes from the table, so a task without a row gives no line. Task "t1"
        // at 3 of 10 becomes "t1,3,10".
        if (const Ref<TaskData> row = dataProviderSystem->GetTaskData(task->taskId)) {
            lines.push_back(Format("{0},{1},{2}", task->taskId, task->currentProgress, row->amount));
        }
    }
    return ToJson(lines);
}

void RuntimeChaptersProgressionDataService::ClearCurrentChapters() {
    // The map is emptied but stays present, so IsThreadFree then answers true for each thread. An
    // absent map stays absent.
    if (auto& chapters = GetCurrentChapters()) {
        chapters->clear();
    }
}

void RuntimeChaptersProgressionDataService::ClearCompletedChapters() {
    GetCompletedChapters().clear();
}

void RuntimeChaptersProgressionDataService::TryAddToCompletedChapters(const std::string& chapterId) {
    // Keeps each id in the list once, in the order of completion.
    if (!Lists::Contains(GetCompletedChapters(), chapterId)) {
        GetCompletedChapters().push_back(chapterId);
    }
}

std::vector<Ref<RuntimeChapterData>> RuntimeChaptersProgressionDataService::ActiveChapters() {
    const auto& chapters = GetCurrentChapters();
    return chapters ? chapters->Values() : std::vector<Ref<RuntimeChapterData>>();
}

bool RuntimeChaptersProgressionDataService::IsUnderWay(const RuntimeChapterData& chapter) {
    if (chapter.completed) {
        return false;
    }
    const Ref<ChapterData> row = dataProviderSystem->GetChapterData(chapter.chapterId);
    return row && chapterSystem->CheckIfDependencyWasMet(row);
}

}  // namespace brinehold
