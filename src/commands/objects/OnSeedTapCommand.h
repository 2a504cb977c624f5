#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class IGameServices;
class TutorialService;

/// "ON_SEED_TAP": plants a seed, which gives way to what grows from it.
class OnSeedTapCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;
    void ExecuteTailCommand(const CommandArguments& run) override { ChainAndNotify(run); }

    Injected<TutorialService> tutorialService;
    Injected<IGameServices> services;
};

}  // namespace brinehold
