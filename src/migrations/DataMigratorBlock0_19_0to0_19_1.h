#pragma once

#include <string>
#include <vector>

#include "data/versions/DataMigratorBlock.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class RuntimeLevelDataService;
struct RuntimeGridObjectData;

/// A player who bought the premium land while its island still lies under cloud had the reward lost; the purchase goes
/// back on the list of purchases waiting for their reward, so the store grants it again.
class DataMigratorBlock0_19_0to0_19_1 : public DataMigratorBlock {
public:
    static bool ContainsObjectType(const std::vector<Ref<RuntimeGridObjectData>>& runtimeGridObjects,
                                   const std::string& objectType);

    void Execute() override;

private:
    Injected<RuntimeLevelDataService> runtimeLevelDataService;
    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
