#pragma once

#include "commands/dispatch/BaseCommand.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class ChapterSystem;
class RewardService;
class RuntimeChaptersProgressionDataService;
class RuntimeProgressionDataService;

/// Starts a chapter: "INITIALISE_CHAPTER" with the output "chapter id,thread". The chapter's own thread decides where
/// it runs. A chapter whose level, forerunners or thread are not ready yet waits instead.
class InitialiseChapterCommand : public BaseCommand {
public:
    void ExecuteBodyCommand(const CommandArguments& run) override;

private:
    Injected<RuntimeChaptersProgressionDataService> runtimeChaptersProgressionDataService;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<ChapterSystem> chapterSystem;
    Injected<RewardService> rewardService;
};

}  // namespace brinehold
