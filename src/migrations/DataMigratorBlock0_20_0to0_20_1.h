#pragma once

#include <string>
#include <vector>

#include "data/versions/DataMigratorBlock.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class MailBoxSystem;
class RuntimeLevelDataService;
class RuntimeShipDataService;
struct RuntimeGridObjectData;
struct RuntimeProgressionData;

/// Players past the camp area of the wheelwright who never got one receive it by mail.
class DataMigratorBlock0_20_0to0_20_1 : public DataMigratorBlock {
public:
    /// Whether the object lies buried under dead land.
    static bool ContainsDeadLandObject(const std::vector<Ref<RuntimeGridObjectData>>& runtimeGridObjects,
                                       const std::string& objectId);

    void Execute() override;

private:
    void MigrateWheelMakerBuilding();

    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<MailBoxSystem> mailBoxSystem;
};

}  // namespace brinehold
