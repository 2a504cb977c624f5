#include "migrations/DataMigratorBlock0_23_2to0_24_0.h"

#include "app/base/constants/DataKeys.h"
#include "data/queries/DataProviderSystem.h"
#include "data/store/DatabaseService.h"
#include "store/shop/ShopItemPanelSystem.h"

namespace brinehold {

void DataMigratorBlock0_23_2to0_24_0::Execute() {
    UpdatePlayerStoreTabData();
}

void DataMigratorBlock0_23_2to0_24_0::UpdatePlayerStoreTabData() {
    if (!databaseService->HasKey(Constants::DB_KEY_PLAYER_DATA)) {
        return;
    }
    // Only the tabs open at the player's pirate level; the others keep what they offered.
    for (const auto& tab : dataProvider->GetItemShopTabsData()) {
        shopItemPanelSystem->RefreshItems(tab);
    }
}

}  // namespace brinehold
