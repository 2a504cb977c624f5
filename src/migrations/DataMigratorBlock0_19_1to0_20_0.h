#pragma once

#include "data/versions/DataMigratorBlock.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class MailBoxSystem;
class RuntimeLevelDataService;
class RuntimeShipDataService;
struct RuntimeProgressionData;

/// The flag tower arrived after many players had already cleared the camp area it belongs to; they receive it by mail.
class DataMigratorBlock0_19_1to0_20_0 : public DataMigratorBlock {
public:
    void Execute() override;

private:
    void MigrateFleetBuilding();

    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<MailBoxSystem> mailBoxSystem;
};

}  // namespace brinehold
