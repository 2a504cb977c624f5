/*
 * Stands between the store service and the device's shop, translating product definitions on the
 * way in and products, receipts and failure reasons on the way out. Initialize sends the
 * definitions, and the shop answers through OnInitialized, which supplies the controller that
 * purchases and product lookups depend on. Purchase starts a payment whose outcome comes back as a
 * listener call and is passed to the registered handlers. A paid purchase is left pending until
 * CompletePurchase confirms it. Without a controller, lookups give empty records and Purchase
 * reports a failure instead of reaching the shop.
 */
#include "store/service/EngineStoreAdapter.h"

#include "platform/json/Json.h"

namespace brinehold {

namespace {

purchasing::ProductType ToPackageType(StoreProductType type) {
    switch (type) {
        case StoreProductType::Subscription:
            return purchasing::ProductType::Subscription;
        case StoreProductType::NonConsumable:
            return purchasing::ProductType::NonConsumable;
        // Any type not named above is declared to the shop as consumable, so a new kind of product
        // needs its own case here and in FromPackageType.
        default:
            return purchasing::ProductType::Consumable;
    }
}

StoreProductType FromPackageType(purchasing::ProductType type) {
    switch (type) {
        case purchasing::ProductType::Subscription:
            return StoreProductType::Subscription;
        case purchasing::ProductType::NonConsumable:
            return StoreProductType::NonConsumable;
        default:
            return StoreProductType::Consumable;
    }
}

// Gives the text for the log, while MapPurchaseFailure gives the value for the handlers. The two
// list the same reasons, and one added to a single switch would show as unknown in the other.
const char* Describe(purchasing::PurchaseFailureReason reason) {
    switch (reason) {
        case purchasing::PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case purchasing::PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case purchasing::PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case purchasing::PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case purchasing::PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case purchasing::PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case purchasing::PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        default:
            return "Unknown";
    }
}

/// Reads a record, or nothing when the text is not one.
template <class T>
std::optional<T> TryRead(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        // Parse errors become an empty result because receipts are read in nested layers, and an
        // unreadable inner layer must not discard the outer ones.
        return FromJson<T>(text, "receipt");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

StorePurchaseFailureReason MapPurchaseFailure(purchasing::PurchaseFailureReason reason) {
    switch (reason) {
        case purchasing::PurchaseFailureReason::PurchasingUnavailable:
            return StorePurchaseFailureReason::PurchasingUnavailable;
        case purchasing::PurchaseFailureReason::ExistingPurchasePending:
            return StorePurchaseFailureReason::ExistingPurchasePending;
        case purchasing::PurchaseFailureReason::ProductUnavailable:
            return StorePurchaseFailureReason::ProductUnavailable;
        case purchasing::PurchaseFailureReason::SignatureInvalid:
            return StorePurchaseFailureReason::SignatureInvalid;
        case purchasing::PurchaseFailureReason::UserCancelled:
            return StorePurchaseFailureReason::UserCancelled;
        case purchasing::PurchaseFailureReason::PaymentDeclined:
            return StorePurchaseFailureReason::PaymentDeclined;
        case purchasing::PurchaseFailureReason::DuplicateTransaction:
            return StorePurchaseFailureReason::DuplicateTransaction;
        default:
            return StorePurchaseFailureReason::Unknown;
    }
}

}  // namespace

EngineStoreAdapter::EngineStoreAdapter(purchasing::Store& store)
    : store(store),
      storeOwner(&store),
      logger(Logger::Factory::Create("Orvanto.Framework.Services.Store.EngineStoreAdapter")) {
    // Without this the shop could not tell the game of a payment that waits for someone's approval.
    store.SetDeferredListener(this, [this](const purchasing::Product& product) { OnDeferred(product); });
}

EngineStoreAdapter::~EngineStoreAdapter() {
    // The listener set in the constructor captures this adapter by raw pointer, so it must be
    // detached before the adapter goes, but the shop may be touched only while its owner is alive.
    if (storeOwner.IsAlive()) {
        store.Detach(this);
    }
}

void EngineStoreAdapter::Initialize(const std::vector<StoreProductDefinition>& definitions) {
    // Initialized() turns true when OnInitialized stores a controller, so definitions passed after
    // that point are ignored, and no handler is called for them.
    if (Initialized()) {
        return;
    }
    purchasing::ConfigurationBuilder builder;
    for (const StoreProductDefinition& definition : definitions) {
        // The game's own id is the key, and the map gives each shop's name for the same product.
        // Amazon shares the Google id, so a product needs the same id in both shops.
        builder.AddProduct(definition.ProductId, ToPackageType(definition.StoreProductType),
                           {{"AppleAppStore", definition.AppleProductId},
                            {"GooglePlay", definition.GoogleProductId},
                            {"AmazonApps", definition.GoogleProductId}});
    }
    store.Initialize(this, builder);
}

void EngineStoreAdapter::OnInitialized(std::shared_ptr<purchasing::Controller> storeController) {
    // The controller is stored before the handlers are called, as they may ask for products or
    // start a purchase at once.
    controller = std::move(storeController);
    logger->Debug("Adapter has been initialized");
    onInitialized.Call();
}

void EngineStoreAdapter::OnInitializeFailed(purchasing::InitializationFailureReason reason) {
    // The mapped reason goes to the handlers and the name to the log; a reason without a case
    // leaves both as unknown. No controller is set here, so after a failed first attempt
    // Initialize can be called again.
    StoreInitializationFailureReason mapped = StoreInitializationFailureReason::Unknown;
    const char* name = "Unknown";
    switch (reason) {
        case purchasing::InitializationFailureReason::PurchasingUnavailable:
            mapped = StoreInitializationFailureReason::PurchasingUnavailable;
            name = "PurchasingUnavailable";
            break;
        case purchasing::InitializationFailureReason::NoProductsAvailable:
            mapped = StoreInitializationFailureReason::NoProductsAvailable;
            name = "NoProductsAvailable";
            break;
        case purchasing::InitializationFailureReason::AppNotKnown:
            mapped = StoreInitializationFailureReason::AppNotKnown;
            name = "AppNotKnown";
            break;
        default:
            break;
    }
    logger->Error("Adapter initialization has failed with reason: {0}", name);
    onInitializeFailed.Call(mapped);
}

void EngineStoreAdapter::Purchase(const std::string& productId) {
    if (!Initialized()) {
        logger->Error("Unable to purchase, adapter has not been initialized");
        // The failure is also sent to the handlers, so a caller waiting for an outcome gets one
        // although the shop was never asked.
        onPurchaseFailed.Call(productId, StorePurchaseFailureReason::AdapterNotInitialized);
        return;
    }
    controller->InitiatePurchase(productId);
}

purchasing::ProcessingResult EngineStoreAdapter::ProcessPurchase(const purchasing::Product& product) {
    onPurchaseComplete.Call(Convert(&product));
    // Pending keeps the purchase open at the shop, so the handlers above can deliver the goods
    // before CompletePurchase confirms it. Returning a finished result here would close it without
    // waiting for that.
    return purchasing::ProcessingResult::Pending;
}

void EngineStoreAdapter::CompletePurchase(const std::string& productId) {
    if (!controller) {
        return;
    }
    // The service knows a purchase by product id alone, so the shop's current product is looked up
    // to be confirmed. An unknown id, like a missing controller, ends the call without a log entry
    // or a failure event.
    if (const std::optional<purchasing::Product> product = controller->WithId(productId)) {
        controller->ConfirmPendingPurchase(*product);
    }
}

void EngineStoreAdapter::OnPurchaseFailed(const purchasing::Product& product,
                                          purchasing::PurchaseFailureReason reason) {
    // A cancelled purchase is the player's choice and not an error, so it stays out of the error
    // log, but the handlers are still told.
    if (reason != purchasing::PurchaseFailureReason::UserCancelled) {
        logger->Error("Purchase for product {0} has failed, reason: {1}", product.definition.id, Describe(reason));
    }
    onPurchaseFailed.Call(product.definition.id, MapPurchaseFailure(reason));
}

void EngineStoreAdapter::RestorePurchases() {
    if (!Initialized()) {
        logger->Error("Unable to restore purchases, adapter has not been initialized");
    }
    onRestoreProcessInitialized.Call(false);
}

StoreProduct EngineStoreAdapter::Convert(const purchasing::Product* product) const {
    if (product == nullptr) {
        return StoreProduct::Empty("");
    }
    StoreProduct result;
    // The shop's product carries a single store-specific id, so the same value fills both of the
    // last two fields.
    result.StoreProductDefinition = {product->definition.id, FromPackageType(product->definition.type),
                                     product->definition.storeSpecificId, product->definition.storeSpecificId};
    result.Enabled = product->definition.enabled;
    result.AvailableToPurchase = product->availableToPurchase;
    result.LocalizedPriceString = product->metadata.localizedPriceString;
    result.LocalizedTitle = product->metadata.localizedTitle;
    result.LocalizedDescription = product->metadata.localizedDescription;
    result.IsoCurrencyCode = product->metadata.isoCurrencyCode;
    result.LocalizedPrice = product->metadata.localizedPrice;
    if (product->HasReceipt()) {
        result.Receipt = product->receipt;
        const std::optional<ReceiptObject> receipt = ParseReceiptObject(product->receipt);
        // The order id lies in the innermost layer of the receipt. If that layer could not be
        // read, the product keeps its raw receipt while TransactionId stays at its default.
        if (receipt && receipt->androidReceipt.hasJsonObject) {
            result.TransactionId = receipt->androidReceipt.jsonObject.orderId;
        }
    }
    return result;
}

std::vector<StoreProduct> EngineStoreAdapter::Products() const {
    std::vector<StoreProduct> products;
    if (!controller) {
        return products;
    }
    // The records are converted afresh on each call, and the receipts of products that have one
    // are parsed again, so a caller that needs the list repeatedly should hold on to it.
    for (const purchasing::Product& product : controller->All()) {
        products.push_back(Convert(&product));
    }
    return products;
}

StoreProduct EngineStoreAdapter::Lookup(std::optional<purchasing::Product> product,
                                        const std::string& productId) const {
    // A missing controller and an id that the controller does not know both arrive as an empty
    // optional, so they share this log message and result. The empty product still carries the
    // requested id.
    if (!product) {
        logger->Error("Adapter has not been initialized, returning empty product object");
        return StoreProduct::Empty(productId);
    }
    return Convert(&*product);
}

StoreProduct EngineStoreAdapter::GetProductWithId(const std::string& productId) const {
    return Lookup(controller ? controller->WithId(productId) : std::nullopt, productId);
}

StoreProduct EngineStoreAdapter::GetProductWithStoreSpecificId(const std::string& productId) const {
    return Lookup(controller ? controller->WithStoreSpecificId(productId) : std::nullopt, productId);
}

StoreProduct EngineStoreAdapter::GetProduct(const std::string& productId) const {
    std::optional<purchasing::Product> product;
    if (controller) {
        // The game's own id takes precedence; the store-specific id is tried only when the first
        // lookup finds nothing.
        product = controller->WithId(productId);
        if (!product) {
            product = controller->WithStoreSpecificId(productId);
        }
    }
    return Lookup(product, productId);
}

StoreSubscriptionInfo EngineStoreAdapter::GetSubscriptionInfo(const std::string& productId) const {
    // This branch covers both a missing controller and an unknown id, and its result keeps the id
    // that was asked for.
    if (!controller || !controller->WithId(productId)) {
        logger->Error("Adapter has not been initialized, returning empty subscription info object");
        return StoreSubscriptionInfo::Unsupported(productId);
    }
    // The device's shop keeps no subscription records, so there is never an answer to copy.
    logger->Error("SubscriptionInfo argument is null, returning empty subscription info object");
    return StoreSubscriptionInfo::Unsupported("");
}

// Unpacks up to three layers, each held as JSON text inside the one before: the receipt, its
// Payload, and the payload's Json. An unreadable receipt gives nothing, while a failure further in
// still returns the outer layers. For example, a good payload with bad Json gives
// hasAndroidReceipt true and hasJsonObject false, so callers must test the flags before they rely
// on the inner fields.
std::optional<ReceiptObject> EngineStoreAdapter::ParseReceiptObject(const std::string& storeReceiptData) const {
    std::optional<ReceiptObject> receipt = TryRead<ReceiptObject>(storeReceiptData);
    if (!receipt) {
        return std::nullopt;
    }
    if (const auto payload = TryRead<AndroidReceiptPayloadObject>(receipt->Payload)) {
        // The whole payload is copied first, as copying it after jsonObject and its flag were set
        // would overwrite them.
        receipt->androidReceipt = *payload;
        receipt->hasAndroidReceipt = true;
        if (const auto record = TryRead<AndroidReceiptJsonObject>(payload->Json)) {
            receipt->androidReceipt.jsonObject = *record;
            receipt->androidReceipt.hasJsonObject = true;
        }
    }
    return receipt;
}

ReceiptDictionary EngineStoreAdapter::GetReceiptDictionary(const StoreProduct& storeProduct) const {
    const std::optional<ReceiptObject> receipt = ParseReceiptObject(storeProduct.Receipt);
    // An unreadable outer receipt gives an empty dictionary. With a readable one both keys are
    // present, even if the inner layers failed and their values are just the defaults.
    if (!receipt) {
        return {};
    }
    return {{"receipt", receipt->androidReceipt.jsonObject.purchaseToken},
            {"signature", receipt->androidReceipt.Signature}};
}

void EngineStoreAdapter::OnDeferred(const purchasing::Product& product) {
    logger->Debug("Purchase deferred: {0}", product.definition.id);
    // The conversion may parse a receipt, so it is skipped when nobody listens.
    if (!onPurchaseDeferred.Empty()) {
        onPurchaseDeferred.Call(Convert(&product));
    }
}

void EngineStoreAdapter::OnPromotionalPurchase(const purchasing::Product& product) {
    onPromotionalPurchase.Call(Convert(&product));
}

void EngineStoreAdapter::ClearListeners() {
    // Only the handlers go; the controller stays, so the adapter remains initialized and new
    // handlers can be added without another Initialize.
    ClearHandlers();
    logger->Debug("All listeners have been removed");
}

}  // namespace brinehold
