/*
 * Takes a chapter id from the command's output and either creates the chapter's runtime record
 * through ChapterSystem or queues the id in chaptersWaitingToStart. The saved chapters record is
 * the shared state: a completed id ends the run, too low a level queues the id, and after that the
 * threads are walked to find a free or finished place.
 */
#include "progression/chapters/InitialiseChapterCommand.h"

#include "analytics/errors/ErrorReporting.h"
#include "commands/rewards/RewardService.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/commands/CommandData.h"
#include "data/records/economy/LootData.h"
#include "data/records/progression/ChapterData.h"
#include "data/records/save/RuntimeChaptersProgressionData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/runtime/RuntimeChaptersProgressionDataService.h"
#include "data/runtime/RuntimeProgressionDataService.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "progression/chapters/ChapterSystem.h"

namespace brinehold {

void InitialiseChapterCommand::ExecuteBodyCommand(const CommandArguments& run) {
    const std::string& output = run.commandData->output;
    if (output.empty()) {
        return;
    }
    // The output "c7,x" yields the id "c7"; the part after the comma is not read, since threadType
    // comes from the chapter's data.
    const std::string chapterId = Strings::Split(output, ',').at(0);
    const Ref<ChapterData> chapterData = dataProviderSystem->GetChapterData(chapterId);
    if (!chapterData) {
        ErrorReporting::RecordException("[Quests V2]", "There is no chapter " + chapterId + " to start.");
        return;
    }
    const Ref<LootData> loot =
        chapterData->lootId.empty() ? nullptr : dataProviderSystem->GetLootData(chapterData->lootId);
    const auto create = [&] {
        chapterSystem->CreateNewRuntimeChapterData(chapterData, rewardService->BuildLootFromData(loot, 1));
    };

    const Ref<RuntimeChaptersProgressionData> record =
        runtimeChaptersProgressionDataService->GetRuntimeChapterProgressionData();
    // With no map of running chapters the chapter is created right away, before the completed and
    // level checks.
    if (!record->currentChapters) {
        create();
        return;
    }
    if (Lists::Contains(record->completedChapters, chapterId)) {
        return;
    }
    const auto wait = [&] {
        // The test keeps an id from being queued twice when the command runs again while the
        // chapter waits.
        if (!Lists::Contains(record->chaptersWaitingToStart, chapterId)) {
            record->chaptersWaitingToStart.push_back(chapterId);
        }
    };
    if (runtimeProgressionDataService->GetRuntimeProgressionData()->pirateLevel < chapterData->levelUnlock) {
        wait();
        return;
    }
    for (const ChapterThreadType thread : ChapterSystem::CHAPTER_THREAD_TYPE) {
        auto& chapters = record->currentChapters;
        const bool occupied = chapters && chapters->contains(thread);
        if (!occupied && thread != chapterData->threadType) {
            continue;
        }
        if (!occupied) {
            create();
            continue;
        }
        const Ref<RuntimeChapterData> running = chapters->at(thread);
        // A running chapter gives up its thread once it is both completed and rewarded, so an
        // unclaimed reward is not erased with it.
        if (!running->completed || !running->rewarded) {
            continue;
        }
        if (chapterSystem->CheckIfDependencyWasMet(chapterData)) {
            chapters->erase(thread);
            create();
        } else {
            wait();
        }
    }
}

}  // namespace brinehold
