#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/queries/ICacheHandler.h"
#include "data/records/enums/ChapterThreadType.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class ChapterSystem;
class DatabaseService;
class DataProviderSystem;
struct RuntimeChapterData;
struct RuntimeChaptersProgressionData;

/// Keeps the player's place in the story at hand, and answers the quest screens' questions about it.
class RuntimeChaptersProgressionDataService : public ICacheHandler {
public:
    Ref<RuntimeChaptersProgressionData> GetRuntimeChapterProgressionData();
    void ClearCache() override { record = nullptr; }

    /// Absent until the chapter system has started, and no thread counts as free until then.
    std::optional<OrderedMap<ChapterThreadType, Ref<RuntimeChapterData>>>& GetCurrentChapters();
    std::vector<std::string>& GetCompletedChapters();
    bool IsThreadFree(ChapterThreadType thread);

    bool IsAnyActiveChapterComplete();
    bool IsAnyActiveChapterPendingReward();
    int UnseenActiveChapters();
    /// Saves the record when a chapter was not yet seen.
    void MarkActiveChaptersAsSeen();

    /// A JSON list with "task,progress,amount" for the first task of each chapter that the player can work on.
    std::string AnalyticChapterProgress();

    void ClearCurrentChapters();
    void ClearCompletedChapters();
    void TryAddToCompletedChapters(const std::string& chapterId);

private:
    std::vector<Ref<RuntimeChapterData>> ActiveChapters();
    bool IsUnderWay(const RuntimeChapterData& chapter);

    Injected<DatabaseService> database;
    Injected<DataProviderSystem> dataProviderSystem;
    Injected<ChapterSystem> chapterSystem;
    Ref<RuntimeChaptersProgressionData> record;
};

}  // namespace brinehold
