#pragma once

#include <list>
#include <memory>

#include "framework/services/AbstractService.h"
#include "platform/net/Network.h"
#include "store/service/IStoreAdapter.h"
#include "store/service/IStoreService.h"
#include "store/service/StoreHandlers.h"

namespace brinehold {

class IAnalyticsService;
class IOFACIntegrationService;

namespace StoreServiceConsts {
inline constexpr char SdkVersion[] = "4.1.0";
}  // namespace StoreServiceConsts

/// Tells whether the device can reach the network at all.
class IApplicationHelper {
public:
    virtual ~IApplicationHelper() = default;
    virtual NetworkReachability InternetReachability() const = 0;
};

class ApplicationHelper : public IApplicationHelper {
public:
    NetworkReachability InternetReachability() const override { return Network::Reachability(); }
};

/// Sells products for money. It sits between the game, which knows what a product is worth in play, and the device's
/// shop, and keeps the purchases in progress in memory only: a paid purchase that was never confirmed stays open at
/// the shop, which hands it over again after the next start.
class StoreService : public AbstractService, public StoreHandlers<IStoreService, const std::vector<StoreProduct>&> {
public:
    static constexpr double ofacRequestTimeout = 30.0;
    static constexpr char analyticsEventOFACStatus[] = "ofac_iap_status";
    static constexpr char analyticsEventDataKeyType[] = "type";
    // The parameters of the revenue event of a completed purchase.
    static constexpr char serverRevenueEventProductId[] = "productId";
    static constexpr char serverRevenueEventProductStoreId[] = "productStoreId";
    static constexpr char serverRevenueEventProductType[] = "productType";
    static constexpr char serverRevenueEventLocalizedPriceString[] = "localizedPriceString";
    static constexpr char serverRevenueEventLocalizedTitle[] = "localizedTitle";
    static constexpr char serverRevenueEventLocalizedDescription[] = "localizedDescription";
    static constexpr char serverRevenueEventIsoCurrencyCode[] = "isoCurrencyCode";
    static constexpr char serverRevenueEventLocalizedPrice[] = "localizedPrice";
    static constexpr char serverRevenueEventTransactionId[] = "transactionID";

    enum class PurchaseState { OFACCheck = 0, Purchasing = 1 };

    struct PendingPurchase {
        StoreProduct product;
        PurchaseState state = PurchaseState::OFACCheck;

        const std::string& ProductId() const { return product.StoreProductDefinition.ProductId; }
        bool InOFACCheck() const { return state == PurchaseState::OFACCheck; }
    };

    StoreService();

    void Awake() override;
    void Start() override;
    void Destroy() override;

    bool Initialized() const override;
    std::vector<StoreProduct> Products() const override;
    StoreProduct GetProductWithId(const std::string& productId) const override;
    StoreSubscriptionInfo GetSubscriptionInfo(const std::string& productId) const override;
    void Initialize(const std::vector<StoreProductDefinition>& definitions) override;
    void Purchase(const std::string& productId) override;
    void RestorePurchases() override;
    void SetCustomServerRevenueEventPropertiesFieldsSetter(FieldsSetter setter) override;
    void ClearListeners() override;
    std::optional<ReceiptObject> ParseReceiptObject(const std::string& storeReceiptData) const override;

    /// For tests: how the network is read.
    void SetApplicationHelper(Ref<IApplicationHelper> helper) { applicationHelper = std::move(helper); }
    const std::list<PendingPurchase>& PendingPurchases() const { return pendingPurchases; }

    /// The revenue amount of a price, in hundredths of its decimal, rounded to the nearest and halves to the even
    /// neighbour.
    static int RevenueAmount(double localizedPrice);

private:
    void StartOFACCheck();
    void OnOFACAnswer(bool allowed);
    void OnAdapterInitialized();
    void OnAdapterPurchaseComplete(const StoreProduct& product);
    void OnAdapterPurchaseFailed(const std::string& productId, StorePurchaseFailureReason reason);
    void TrackOFACStatus(const char* type) const;
    void TrackPurchaseRevenue(const StoreProduct& product) const;
    std::list<PendingPurchase>::iterator FirstInState(PurchaseState state, const std::string* productId = nullptr);

    ServiceDependency<IOFACIntegrationService> ofacIntegrationService{this};
    ServiceDependency<IAnalyticsService> analyticsService{this};
    Ref<IStoreAdapter> storeAdapter;
    std::list<PendingPurchase> pendingPurchases;
    std::vector<std::string> preInitializationPurchaseCompleteList;
    FieldsSetter customServerRevenueEventFieldsSetter;
    Ref<IApplicationHelper> applicationHelper;
};

}  // namespace brinehold
