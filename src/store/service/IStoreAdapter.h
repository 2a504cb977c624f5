#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "store/service/StoreTypes.h"

namespace brinehold {

/// The store service's way into a platform store.
class IStoreAdapter {
public:
    virtual ~IStoreAdapter() = default;

    virtual bool Initialized() const = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual StoreProduct GetProduct(const std::string& productId) const = 0;
    virtual StoreProduct GetProductWithId(const std::string& productId) const = 0;
    virtual StoreProduct GetProductWithStoreSpecificId(const std::string& productId) const = 0;
    virtual StoreSubscriptionInfo GetSubscriptionInfo(const std::string& productId) const = 0;
    virtual void Initialize(const std::vector<StoreProductDefinition>& definitions) = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void CompletePurchase(const std::string& productId) = 0;
    virtual void RestorePurchases() = 0;
    virtual ReceiptDictionary GetReceiptDictionary(const StoreProduct& storeProduct) const = 0;
    virtual void AddInitializedHandler(Action<> handler) = 0;
    virtual void AddInitializeFailedHandler(Action<StoreInitializationFailureReason> handler) = 0;
    virtual void AddPurchaseCompleteHandler(Action<const StoreProduct&> handler) = 0;
    virtual void AddPurchaseFailedHandler(Action<const std::string&, StorePurchaseFailureReason> handler) = 0;
    virtual void AddRestoreProcessInitializedHandler(Action<bool> handler) = 0;
    virtual void AddPurchaseDeferredHandler(Action<const StoreProduct&> handler) = 0;
    virtual void AddPromotionalPurchaseHandler(Action<const StoreProduct&> handler) = 0;
    virtual void ClearListeners() = 0;
    virtual std::optional<ReceiptObject> ParseReceiptObject(const std::string& storeReceiptData) const = 0;
};

}  // namespace brinehold
