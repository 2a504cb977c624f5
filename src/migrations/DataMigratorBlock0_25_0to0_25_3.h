#pragma once

#include "data/versions/DataMigratorBlock.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class RuntimeLevelDataService;

/// The camp keeps its docks on the two fixed dock cells only; docks elsewhere, and docks waiting in the mailbox,
/// were handed out by mistake and are taken back.
class DataMigratorBlock0_25_0to0_25_3 : public DataMigratorBlock {
public:
    void Execute() override;

private:
    void RemoveExtraDocks();
    void RemoveDocksFromMailbox();

    Injected<RuntimeLevelDataService> runtimeLevelDataService;
};

}  // namespace brinehold
