#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/IService.h"
#include "platform/core/Action.h"
#include "store/service/IStoreHandlers.h"
#include "store/service/StoreTypes.h"

namespace brinehold {

/// Sells products for money: starts the platform store with the game's products, checks sanctions before each
/// purchase, and reports every outcome to the handlers that the game registered.
class IStoreService : public virtual IService, public IStoreHandlers<const std::vector<StoreProduct>&> {
public:
    using FieldsSetter = std::function<ReceiptDictionary(const ReceiptDictionary&)>;

    virtual bool Initialized() const = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual StoreProduct GetProductWithId(const std::string& productId) const = 0;
    virtual StoreSubscriptionInfo GetSubscriptionInfo(const std::string& productId) const = 0;
    virtual void Initialize(const std::vector<StoreProductDefinition>& definitions) = 0;
    /// Every failure is reported through the purchase-failed handlers.
    virtual void Purchase(const std::string& productId) = 0;
    virtual void RestorePurchases() = 0;
    virtual void SetCustomServerRevenueEventPropertiesFieldsSetter(FieldsSetter setter) = 0;
    virtual std::optional<ReceiptObject> ParseReceiptObject(const std::string& storeReceiptData) const = 0;
};

}  // namespace brinehold
