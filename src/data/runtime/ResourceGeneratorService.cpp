/*
 * Compares the amount saved in a grid object with the storage size in its table row, for one
 * object or for every generator of a level.
 */
#include "data/runtime/ResourceGeneratorService.h"

#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/queries/MissingRows.h"
#include "data/records/island/GridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "platform/core/Lists.h"

namespace brinehold {

bool ResourceGeneratorService::IsFull(const Ref<RuntimeGridObjectData>& runtimeGridObjectData) {
    const std::string& id = runtimeGridObjectData->id;
    const auto row = ExpectRow(dataProviderSystem->GetGridObjectData(id), "grid object", id);
    // A missing row counts as not full, so a single generator without one makes its whole level
    // not full. With a storage of 50, an amount of 50 is full and 49 is not.
    return row && runtimeGridObjectData->containedAmount >= row->containerStorage;
}

bool ResourceGeneratorService::IsLevelResourceGeneratorsFull(const Ref<RuntimeLevelData>& runtimeLevelData) {
    return Lists::All(runtimeLevelData->runtimeGridObjects, [this](const Ref<RuntimeGridObjectData>& object) {
        return object->typeId != Constants::OBJECT_TYPE_RESOURCE_GENERATOR || IsFull(object);
    });
}

}  // namespace brinehold
