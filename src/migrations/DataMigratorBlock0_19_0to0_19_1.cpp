/*
 * Puts a lost purchase reward back in the queue after three checks that each end the run early:
 * the purchase itself, a cloud still on the saved island, and a shop offer that names a bundle.
 * The player record is changed in place, and nothing is saved here.
 */
#include "migrations/DataMigratorBlock0_19_0to0_19_1.h"

#include "app/base/constants/WorldIds.h"
#include "data/queries/DataProviderSystem.h"
#include "data/records/save/RuntimeGridObjectData.h"
#include "data/records/save/RuntimeLevelData.h"
#include "data/records/save/RuntimePlayerData.h"
#include "data/records/shop/PremiumItemShopData.h"
#include "data/store/DatabaseService.h"
#include "island/persistence/RuntimeLevelDataService.h"
#include "platform/core/Lists.h"

namespace brinehold {

bool DataMigratorBlock0_19_0to0_19_1::ContainsObjectType(
    const std::vector<Ref<RuntimeGridObjectData>>& runtimeGridObjects, const std::string& objectType) {
    // Null entries are skipped, so an empty list gives false.
    return Lists::Any(runtimeGridObjects, [&](const auto& object) { return object && object->typeId == objectType; });
}

void DataMigratorBlock0_19_0to0_19_1::Execute() {
    const Ref<RuntimePlayerData> player = StoredPlayerData();
    if (!player || !Lists::Contains(player->purchasedPremiumItems, Constants::PREMIUM_LAND_OBJECT_ID)) {
        return;
    }
    const Ref<RuntimeLevelData> island = runtimeLevelDataService->GetRuntimeLevelData(Constants::PREMIUM_LAND_LEVEL_ID);
    if (!island || !ContainsObjectType(island->runtimeGridObjects, "cloud")) {
        return;
    }
    // Purchases are recorded by object id but pending rewards by bundle id; the offer translates
    // one into the other.
    const Ref<PremiumItemShopData> offer =
        dataProviderSystem->GetPremiumItemShopData(Constants::PREMIUM_LAND_OBJECT_ID);
    if (!offer || offer->bundleId.empty()) {
        return;
    }
    // One purchase earns one reward: a reward already waiting is not queued twice.
    if (!Lists::Contains(player->pendingRewardPurchasedPremiumItems, offer->bundleId)) {
        player->pendingRewardPurchasedPremiumItems.push_back(offer->bundleId);
    }
}

}  // namespace brinehold
