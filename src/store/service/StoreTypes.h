#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/records/enums/StoreProductType.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// What the game declares of a product sold for money: its id in the game and in each platform store.
struct StoreProductDefinition {
    StoreProductDefinition() = default;
    StoreProductDefinition(std::string productId, brinehold::StoreProductType type, std::string appleProductId,
                           std::string googleProductId)
        : ProductId(std::move(productId)),
          StoreProductType(type),
          AppleProductId(std::move(appleProductId)),
          GoogleProductId(std::move(googleProductId)) {}
    /// The one id serves in every store.
    StoreProductDefinition(const std::string& productId, brinehold::StoreProductType type)
        : StoreProductDefinition(productId, type, productId, productId) {}

    std::string ProductId;
    brinehold::StoreProductType StoreProductType = brinehold::StoreProductType::Consumable;
    std::string AppleProductId;
    std::string GoogleProductId;
};

/// A product as the store reports it, with the receipt of its purchase when it was bought.
struct StoreProduct {
    /// The empty product that a failed lookup gives: a consumable under `productId` that nobody can buy.
    static StoreProduct Empty(const std::string& productId) {
        StoreProduct product;
        product.StoreProductDefinition = {productId, StoreProductType::Consumable};
        return product;
    }

    bool HasReceipt() const { return !Receipt.empty(); }

    brinehold::StoreProductDefinition StoreProductDefinition;
    bool Enabled = false;
    bool AvailableToPurchase = false;
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string IsoCurrencyCode;
    /// A decimal amount in the currency; prices have few decimals, so a double holds them exactly enough.
    double LocalizedPrice = 0;
    std::string TransactionId;
    std::string Receipt;
};

enum class SubscriptionInfoState { True = 0, False = 1, Unsupported = 2 };

/// The store's view of a subscription.
struct StoreSubscriptionInfo {
    static StoreSubscriptionInfo Unsupported(const std::string& productId) {
        StoreSubscriptionInfo info;
        info.ProductId = productId;
        return info;
    }

    SubscriptionInfoState IsSubscribed = SubscriptionInfoState::Unsupported;
    SubscriptionInfoState IsExpired = SubscriptionInfoState::Unsupported;
    SubscriptionInfoState IsCancelled = SubscriptionInfoState::Unsupported;
    SubscriptionInfoState IsFreeTrial = SubscriptionInfoState::Unsupported;
    SubscriptionInfoState IsAutoRenewing = SubscriptionInfoState::Unsupported;
    SubscriptionInfoState IsIntroductoryPricePeriod = SubscriptionInfoState::Unsupported;
    std::string ProductId;
    std::int64_t PurchaseDate = 0;
    std::int64_t SubscriptionExpireDate = 0;
    std::int64_t SubscriptionCancelDate = 0;
    std::chrono::seconds RemainedTime{0};
    std::string IntroductoryPrice;
    std::chrono::seconds IntroductoryPricePeriod{0};
    std::int64_t IntroductoryPriceCycles = 0;
    std::chrono::seconds FreeTrialPeriod{0};
    std::chrono::seconds SubscriptionPeriod{0};
    std::string FreeTrialPeriodString;
    std::string SkuDetails;
};

/// Google Play's own record of a purchase.
struct AndroidReceiptJsonObject {
    std::string purchaseToken;
    std::string orderId;

    JSON_RECORD(AndroidReceiptJsonObject, purchaseToken, orderId);
};

struct AndroidReceiptPayloadObject {
    std::string Json;
    std::string Signature;
    bool hasJsonObject = false;
    AndroidReceiptJsonObject jsonObject;

    JSON_RECORD(AndroidReceiptPayloadObject, Json, Signature);
};

/// The store's unified receipt of a purchase.
struct ReceiptObject {
    std::string Store;
    std::string TransactionId;
    std::string Payload;
    bool hasAndroidReceipt = false;
    AndroidReceiptPayloadObject androidReceipt;

    JSON_RECORD(ReceiptObject, Store, TransactionId, Payload);
};

enum class StorePurchaseFailureReason {
    NoInternetConnection = 0,
    PurchasingUnavailable = 1,
    ExistingPurchasePending = 2,
    ProductUnavailable = 3,
    SignatureInvalid = 4,
    UserCancelled = 5,
    PaymentDeclined = 6,
    DuplicateTransaction = 7,
    Unknown = 8,
    AdapterNotInitialized = 9,
    OFACTimeOut = 10,
    OFACBlocked = 11,
    OFACError = 12,
    OFACUnknown = 13,
};

enum class StoreInitializationFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2,
    Unknown = 4
};

using ReceiptDictionary = std::map<std::string, std::string>;

}  // namespace brinehold
