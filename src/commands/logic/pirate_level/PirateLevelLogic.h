#pragma once

#include <string>

#include "commands/logic/pirate_level/IPirateLevelLogic.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class PvpService;
class RuntimeProgressionDataService;

/// The player's level and experience. Levels run from 0; at the highest the bar stays full and experience is dropped.
/// It keeps no state, so the experience command has one of its own.
class PirateLevelLogic : public IPirateLevelLogic {
public:
    void AddPirateXp(int xp) override { AddPirateXp(xp, ""); }
    /// `target` tells analytics what it was earned for.
    void AddPirateXp(int xp, const std::string& target);

    PirateLevelInfo CurrentPirateLevelInfo() override;
    int CurrentPirateXp() override;
    PirateLevelInfo GetPirateLevelInfo(int pirateLevel) override;

private:
    /// Pirate levels are numbered from 0, so the last one is the record count less this.
    static constexpr int ZERO_INDEX_OFFSET = 1;

    void AnnounceLevel(int pirateLevel);

    Injected<DataProviderSystem> dataProviderSystem;
    Injected<RuntimeProgressionDataService> runtimeProgressionDataService;
    Injected<PvpService> pvpService;
};

}  // namespace brinehold
