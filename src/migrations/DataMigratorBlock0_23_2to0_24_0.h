#pragma once

#include "data/versions/DataMigratorBlock.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class ShopItemPanelSystem;

/// The item shop's offers changed with this version, so every tab the player can open is stocked afresh.
class DataMigratorBlock0_23_2to0_24_0 : public DataMigratorBlock {
public:
    void Execute() override;

private:
    void UpdatePlayerStoreTabData();

    Injected<DataProviderSystem> dataProvider;
    Injected<ShopItemPanelSystem> shopItemPanelSystem;
};

}  // namespace brinehold
