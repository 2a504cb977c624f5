/*
 * Fetches the progression record from the database on first use and hands out the same one until
 * ClearCache drops it.
 */
#include "data/runtime/RuntimeProgressionDataService.h"

#include "app/base/constants/DataKeys.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "data/store/DatabaseService.h"

namespace brinehold {

Ref<RuntimeProgressionData> RuntimeProgressionDataService::GetRuntimeProgressionData() {
    if (!record) {
        record = database->Get<Ref<RuntimeProgressionData>>(Constants::DB_KEY_PROGRESSION_DATA);
    }
    return record;
}

}  // namespace brinehold
