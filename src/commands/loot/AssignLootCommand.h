#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class RewardService;

/// "ASSIGN_LOOT": rolls a loot table and leaves the loot with the trigger, to be taken out later.
class AssignLootCommand : public BaseCommand {
private:
    void ExecuteHeadCommand(const CommandArguments& /*run*/) override {}
    void ExecuteBodyCommand(const CommandArguments& run) override;
    void ExecuteTailCommand(const CommandArguments& run) override;

    static void ReportMisuse(const CommandArguments& run);

    Injected<RewardService> rewardService;
};

}  // namespace brinehold
