#pragma once

#include "data/versions/DataMigratorBlock.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class RuntimePlayerDataService;

/// Players who can already open the battle panel see the new chat preview next to it.
class DataMigratorBlock0_26_0to0_27_0 : public DataMigratorBlock {
public:
    void Execute() override;

private:
    void EnableGlobalChatPreview();

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
};

}  // namespace brinehold
