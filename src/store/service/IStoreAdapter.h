/*
 * Declares what StoreService asks of a platform store. Product lookups and receipts are returned
 * directly, while starting, buying and restoring return nothing and are reported through the
 * inherited handlers. The ready news carries no products here, so the service reads Products()
 * when it arrives.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/service/IStoreHandlers.h"
#include "store/service/StoreTypes.h"

namespace brinehold {

/// The store service's way into a platform store.
class IStoreAdapter : public IStoreHandlers<> {
public:
    virtual bool Initialized() const = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual StoreProduct GetProduct(const std::string& productId) const = 0;
    virtual StoreProduct GetProductWithId(const std::string& productId) const = 0;
    virtual StoreProduct GetProductWithStoreSpecificId(const std::string& productId) const = 0;
    virtual StoreSubscriptionInfo GetSubscriptionInfo(const std::string& productId) const = 0;
    virtual void Initialize(const std::vector<StoreProductDefinition>& definitions) = 0;
    virtual void Purchase(const std::string& productId) = 0;
    // StoreService calls this after its own purchase-complete handlers have run, so the game has
    // received the product first.
    virtual void CompletePurchase(const std::string& productId) = 0;
    virtual void RestorePurchases() = 0;
    virtual ReceiptDictionary GetReceiptDictionary(const StoreProduct& storeProduct) const = 0;
    virtual std::optional<ReceiptObject> ParseReceiptObject(const std::string& storeReceiptData) const = 0;
};

}  // namespace brinehold
