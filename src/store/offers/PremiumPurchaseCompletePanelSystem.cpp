#include "store/offers/PremiumPurchaseCompletePanelSystem.h"

#include "data/records/shop/PremiumItemShopData.h"
#include "data/runtime/RuntimeCurrencyDataService.h"

namespace brinehold {

void PremiumPurchaseCompletePanelSystem::Setup(const Ref<PremiumItemShopData>& premiumItem, Action<> onClose) {
    if (!premiumItem) {
        return;
    }
    if (premiumItem->premiumItemType != PremiumItemType::Item) {
        runtimeCurrencyDataService->GainHC(premiumItem->amount);
    }
    // With no panel to close yet, the purchase is over at once.
    Invoke(onClose);
}

}  // namespace brinehold
