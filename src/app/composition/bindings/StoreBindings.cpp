/*
 * Registers the purchase system and the three store panel systems as single instances;
 * SetupGlobalSystems resolves all four and adds them to the global set, with IAPSystem ahead of
 * the panels.
 */
#include "app/composition/bindings/Bindings.h"
#include "platform/inject/Container.h"
#include "store/offers/PremiumPurchaseCompletePanelSystem.h"
#include "store/purchases/IAPSystem.h"
#include "store/shop/CurrencyShopPanelSystem.h"
#include "store/shop/ShopItemPanelSystem.h"

namespace brinehold {

void BindStoreSystems(Container& container) {
    container.BindSingle<IAPSystem>();
    container.BindSingle<PremiumPurchaseCompletePanelSystem>();
    container.BindSingle<ShopItemPanelSystem>();
    container.BindSingle<CurrencyShopPanelSystem>();
}

}  // namespace brinehold
