#pragma once

#include "commands/dispatch/BaseCommand.h"

namespace brinehold {

class RuntimePlayerDataService;

/// "TRACK_LAND_HEALER_HARVEST": a dig site or a shipwreck has been emptied, so fewer land healers lie about.
class TrackLandHealerHarvestCommand : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandArguments& run) override;

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
};

}  // namespace brinehold
