#pragma once

#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class RuntimeCurrencyDataService;
struct PremiumItemShopData;

/// Shows what a purchase has brought, and adds its gems.
// TODO(store): the panel itself, the gems' flight and their earn event; only the gems are granted so far.
class PremiumPurchaseCompletePanelSystem : public virtual ISystem {
public:
    /// Adds the record's gems unless it is a plain item, then calls `onClose` when the panel closes.
    void Setup(const Ref<PremiumItemShopData>& premiumItem, Action<> onClose);

private:
    Injected<RuntimeCurrencyDataService> runtimeCurrencyDataService;
};

}  // namespace brinehold
