#include "data/runtime/RuntimePlayerDataService.h"

#include "app/base/constants/DataKeys.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/store/DatabaseService.h"

namespace brinehold {

Ref<RuntimePlayerData> RuntimePlayerDataService::GetRuntimePlayerData() {
    if (!record) {
        record = database->Get<Ref<RuntimePlayerData>>(Constants::DB_KEY_PLAYER_DATA);
    }
    return record;
}

}  // namespace brinehold
