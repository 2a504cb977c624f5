#pragma once

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
struct RuntimeGridObjectData;
struct RuntimeLevelData;

/// Tells from an island's saved record, without loading it, whether its generators are waiting to be emptied.
class ResourceGeneratorService {
public:
    bool IsFull(const Ref<RuntimeGridObjectData>& runtimeGridObjectData);
    /// Also true for a level without generators.
    bool IsLevelResourceGeneratorsFull(const Ref<RuntimeLevelData>& runtimeLevelData);

private:
    Injected<DataProviderSystem> dataProviderSystem;
};

}  // namespace brinehold
