#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class RuntimeProgressionDataService;

/// "COMPLETE_ZONE": marks a zone as completed.
class CompleteZoneCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
};

}  // namespace brinehold
