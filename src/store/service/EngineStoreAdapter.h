#pragma once

#include <memory>

#include "framework/logging/Logger.h"
#include "platform/vendors/PurchasingStore.h"
#include "store/service/IStoreAdapter.h"
#include "store/service/StoreHandlers.h"

namespace brinehold {

/// Declares the game's products to the device's shop and turns what the shop reports into the store service's
/// records. Paid purchases stay open at the shop until the service confirms them.
class EngineStoreAdapter : public StoreHandlers<IStoreAdapter>, public purchasing::IStoreListener {
public:
    explicit EngineStoreAdapter(purchasing::Store& store = purchasing::Store::Instance());
    ~EngineStoreAdapter() override;

    bool Initialized() const override { return controller != nullptr; }
    std::vector<StoreProduct> Products() const override;
    StoreProduct GetProduct(const std::string& productId) const override;
    StoreProduct GetProductWithId(const std::string& productId) const override;
    StoreProduct GetProductWithStoreSpecificId(const std::string& productId) const override;
    StoreSubscriptionInfo GetSubscriptionInfo(const std::string& productId) const override;
    void Initialize(const std::vector<StoreProductDefinition>& definitions) override;
    void Purchase(const std::string& productId) override;
    void CompletePurchase(const std::string& productId) override;
    void RestorePurchases() override;
    ReceiptDictionary GetReceiptDictionary(const StoreProduct& storeProduct) const override;
    void ClearListeners() override;
    std::optional<ReceiptObject> ParseReceiptObject(const std::string& storeReceiptData) const override;

    void OnInitializeFailed(purchasing::InitializationFailureReason reason) override;
    purchasing::ProcessingResult ProcessPurchase(const purchasing::Product& product) override;
    void OnPurchaseFailed(const purchasing::Product& product, purchasing::PurchaseFailureReason reason) override;
    void OnInitialized(std::shared_ptr<purchasing::Controller> storeController) override;

    void OnDeferred(const purchasing::Product& product);
    void OnPromotionalPurchase(const purchasing::Product& product);

    /// The framework's record of a product of the shop; an absent one gives the empty product.
    StoreProduct Convert(const purchasing::Product* product) const;

private:
    StoreProduct Lookup(std::optional<purchasing::Product> product, const std::string& productId) const;

    purchasing::Store& store;
    /// The device's shop belongs to the application, which may end before the game lets go of this adapter.
    Owner storeOwner;
    Ref<Logger> logger;
    std::shared_ptr<purchasing::Controller> controller;
};

}  // namespace brinehold
