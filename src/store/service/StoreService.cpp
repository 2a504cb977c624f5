/*
 * Carries a purchase from the game's request through the sanctions check to the platform store and
 * passes the outcome back to the registered handlers. Purchase() queues an entry in OFACCheck, a
 * positive answer moves it to Purchasing and calls the adapter, and the adapter's completion or
 * failure removes it. Awake() has to run before Start(), which connects the adapter's news to this
 * service. A completion that arrives before the store is ready is remembered and confirmed once it
 * is. Completed purchases also go to analytics, with the price in hundredths.
 */
#include "store/service/StoreService.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "analytics/service/IAnalyticsService.h"
#include "framework/scene/SceneAttachment.h"
#include "platform/async/Time.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "store/sanctions/IOFACIntegrationService.h"
#include "store/service/EngineStoreAdapter.h"

namespace brinehold {

namespace {

const char* ProductTypeName(StoreProductType type) {
    switch (type) {
        case StoreProductType::NonConsumable:
            return "NonConsumable";
        case StoreProductType::Subscription:
            return "Subscription";
        default:
            return "Consumable";
    }
}

}  // namespace

StoreService::StoreService()
    : AbstractService("Orvanto.Framework.Services.StoreService"), applicationHelper(MakeRef<ApplicationHelper>()) {}

// Creates the adapter that Start() connects to; until then Initialize() reports a failure and the
// queries give empty answers.
void StoreService::Awake() {
    storeAdapter = MakeRef<EngineStoreAdapter>();
    pendingPurchases.clear();
    preInitializationPurchaseCompleteList.clear();
}

// The handlers capture a bare `this`, so Destroy() has to clear them before the service goes away.
// Three of them need work of the service's own; the others are passed straight on.
void StoreService::Start() {
    if (!storeAdapter) {
        return;
    }
    storeAdapter->AddInitializedHandler([this] { OnAdapterInitialized(); });
    storeAdapter->AddInitializeFailedHandler(
        [this](StoreInitializationFailureReason reason) { onInitializeFailed.Call(reason); });
    storeAdapter->AddPurchaseCompleteHandler(
        [this](const StoreProduct& product) { OnAdapterPurchaseComplete(product); });
    storeAdapter->AddPurchaseFailedHandler([this](const std::string& productId, StorePurchaseFailureReason reason) {
        OnAdapterPurchaseFailed(productId, reason);
    });
    storeAdapter->AddRestoreProcessInitializedHandler(
        [this](bool result) { onRestoreProcessInitialized.Call(result); });
    storeAdapter->AddPurchaseDeferredHandler([this](const StoreProduct& product) { onPurchaseDeferred.Call(product); });
    storeAdapter->AddPromotionalPurchaseHandler(
        [this](const StoreProduct& product) { onPromotionalPurchase.Call(product); });
}

// The listeners go first, because ClearListeners() needs the adapter in order to drop the handlers
// that point back here.
void StoreService::Destroy() {
    ClearListeners();
    storeAdapter = nullptr;
    pendingPurchases.clear();
    preInitializationPurchaseCompleteList.clear();
}

// True implies that there is an adapter, which is why callers that checked this use `storeAdapter`
// without a null test.
bool StoreService::Initialized() const {
    return storeAdapter && storeAdapter->Initialized();
}

std::vector<StoreProduct> StoreService::Products() const {
    return storeAdapter ? storeAdapter->Products() : std::vector<StoreProduct>{};
}

// The fallback product keeps the requested id but has AvailableToPurchase false.
StoreProduct StoreService::GetProductWithId(const std::string& productId) const {
    return storeAdapter ? storeAdapter->GetProductWithId(productId) : StoreProduct::Empty(productId);
}

StoreSubscriptionInfo StoreService::GetSubscriptionInfo(const std::string& productId) const {
    return storeAdapter ? storeAdapter->GetSubscriptionInfo(productId) : StoreSubscriptionInfo::Unsupported(productId);
}

// A repeated call on a started store does nothing, and the initialized handlers are not called
// again.
void StoreService::Initialize(const std::vector<StoreProductDefinition>& definitions) {
    if (Initialized()) {
        return;
    }
    if (!storeAdapter) {
        logger->Error("Store adapter is not ready. Initialize() called before Awake()");
        onInitializeFailed.Call(StoreInitializationFailureReason::Unknown);
        return;
    }
    storeAdapter->Initialize(definitions);
}

void StoreService::OnAdapterInitialized() {
    onInitialized.Call(Products());
    // The list is emptied before the loop, so a completion recorded while it runs goes into the
    // fresh list and does not disturb the iteration.
    const std::vector<std::string> waiting = std::exchange(preInitializationPurchaseCompleteList, {});
    for (const std::string& productId : waiting) {
        storeAdapter->CompletePurchase(productId);
    }
}

// Checks the network, the adapter and the product in that order, and the first failure decides the
// reason reported. Only a purchase that passes all three gets a pending entry.
void StoreService::Purchase(const std::string& productId) {
    if (applicationHelper->InternetReachability() == NetworkReachability::NotReachable) {
        logger->Warn("Unable to purchase product, internet connectivity is unavailable");
        onPurchaseFailed.Call(productId, StorePurchaseFailureReason::NoInternetConnection);
        return;
    }
    if (Initialized()) {
        const StoreProduct product = GetProductWithId(productId);
        if (!product.AvailableToPurchase) {
            logger->Error("Unable to purchase product, product {0} is not available to purchase", productId);
            onPurchaseFailed.Call(productId, StorePurchaseFailureReason::ProductUnavailable);
            return;
        }
        // Buying the same product twice gives two entries; later lookups settle the older one
        // first.
        pendingPurchases.push_back({product, PurchaseState::OFACCheck});
        StartOFACCheck();
        return;
    }
    if (onPurchaseFailed.Empty()) {
        return;
    }
    logger->Error("Unable to purchase product, store adapter is not ready");
    onPurchaseFailed.Call(productId, StorePurchaseFailureReason::AdapterNotInitialized);
}

// Starts one check for the client. The answer and the timeout share `done`, and whichever sets it
// first settles the purchase, so a late answer is ignored. Neither names a product: both apply to
// the oldest entry still in OFACCheck.
void StoreService::StartOFACCheck() {
    const auto done = std::make_shared<bool>(false);
    const Owner self(this);
    framework::SceneAttachment::AttachRoutine([this, done, self]() -> Routine {
        if (ofacIntegrationService) {
            ofacIntegrationService->CheckStatusForClient([this, done, self](bool allowed) {
                // The answer may come after the service has gone, so `self` is asked before any
                // member is touched.
                if (*done || !self.IsAlive()) {
                    return;
                }
                *done = true;
                OnOFACAnswer(allowed);
            });
        } else {
            // Without a sanctions service the check fails open, as it does for any failure of the service.
            *done = true;
            OnOFACAnswer(true);
        }
        const double start = Time::ScaledTime();
        while (!*done && self.IsAlive()) {
            // The limit must be exceeded, not just reached: with a start of 100, a frame at 130
            // still waits and one at 130.5 gives up.
            if (Time::ScaledTime() - start > ofacRequestTimeout) {
                *done = true;
                logger->Debug("OFAC Service request has exceed timeout {0}", ofacRequestTimeout);
                const auto waiting = FirstInState(PurchaseState::OFACCheck);
                if (waiting != pendingPurchases.end()) {
                    // ProductId() refers into the entry, so the id is copied before the erase. The
                    // handlers run after it, so one that starts a new purchase finds the old entry
                    // gone.
                    const std::string productId = waiting->ProductId();
                    pendingPurchases.erase(waiting);
                    TrackOFACStatus("did_timeout");
                    onPurchaseFailed.Call(productId, StorePurchaseFailureReason::OFACTimeOut);
                }
            }
            co_await NextFrame();
        }
    });
}

// Does nothing when no purchase is waiting. "iap_ok" is also tracked when there is no sanctions
// service, since that case arrives here as allowed.
void StoreService::OnOFACAnswer(bool allowed) {
    const auto waiting = FirstInState(PurchaseState::OFACCheck);
    if (waiting == pendingPurchases.end()) {
        return;
    }
    if (allowed) {
        TrackOFACStatus("iap_ok");
        // The state changes before the adapter is called, because an outcome reported during that
        // call is looked up among the Purchasing entries.
        waiting->state = PurchaseState::Purchasing;
        // A copy, since such an outcome would erase the entry while the adapter still holds a
        // reference to the id.
        const std::string productId = waiting->ProductId();
        if (storeAdapter) {
            storeAdapter->Purchase(productId);
        }
        return;
    }
    TrackOFACStatus("iap_banned");
    const std::string productId = waiting->ProductId();
    pendingPurchases.erase(waiting);
    onPurchaseFailed.Call(productId, StorePurchaseFailureReason::OFACBlocked);
}

void StoreService::OnAdapterPurchaseComplete(const StoreProduct& product) {
    const std::string productId = product.StoreProductDefinition.ProductId;
    // The game records what was bought before the shop hears that it may close the purchase; a stop in between
    // leaves it open, and the shop hands it over again.
    onPurchaseComplete.Call(product);
    if (Initialized()) {
        storeAdapter->CompletePurchase(productId);
    } else {
        // Kept until OnAdapterInitialized() confirms it.
        preInitializationPurchaseCompleteList.push_back(productId);
    }
    TrackPurchaseRevenue(product);
    // A purchase that the shop hands over again after a restart has no entry here; it is still
    // reported, confirmed and tracked.
    const auto entry = FirstInState(PurchaseState::Purchasing, &productId);
    if (entry != pendingPurchases.end()) {
        pendingPurchases.erase(entry);
    }
}

// Removes the entry before calling the handlers, so a handler may retry at once. The failure is
// reported even when no entry matches.
void StoreService::OnAdapterPurchaseFailed(const std::string& productId, StorePurchaseFailureReason reason) {
    const auto entry = FirstInState(PurchaseState::Purchasing, &productId);
    if (entry != pendingPurchases.end()) {
        pendingPurchases.erase(entry);
    }
    onPurchaseFailed.Call(productId, reason);
}

// Works on decimal text: 1.015 becomes "1.015e+00", digits 1015 with three before the point, so
// 101 and a rest of 5. That is an exact half, and the odd 101 goes up to 102; 1.025 stays at the
// even 102.
int StoreService::RevenueAmount(double localizedPrice) {
    // Infinity and NaN have no digits and exponent to split, so they leave before the text is
    // made.
    if (!std::isfinite(localizedPrice)) {
        return Numbers::RoundToInt(localizedPrice);
    }
    // The store states its prices in decimals, and 1.015 times 100 in binary is 101.4999...: the hundredths are
    // counted on the price's shortest decimal digits, the ones that its text shows, so that a half is a half.
    std::array<char, 64> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), std::abs(localizedPrice), std::chars_format::scientific);
    const std::string_view scientific(text.data(), written.ptr);
    const std::size_t mark = scientific.find('e');
    std::string digits;
    for (const char digit : scientific.substr(0, mark)) {
        if (digit != '.') {
            digits += digit;
        }
    }
    // The digits read d.ddd times ten to the exponent, so this many of them stand before the point of the hundredths.
    int whole = Numbers::ParseInt(scientific.substr(mark + 1)) + 3;
    // Eighteen digits fit in 64 bits. A longer whole part, as for 1e16, is far beyond int, so only
    // the sign matters.
    if (whole > 18) {
        return localizedPrice < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    // Small prices need leading zeros: 0.005 is "5e-03", which gives 0 whole digits, so the text
    // becomes "05" and yields 0 with a rest of 5.
    if (whole < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - whole), '0');
        whole = 1;
    }
    // Pads round prices, as 5 has the single digit "5" but needs "500"; surplus digits are kept
    // for the rounding.
    digits.resize(std::max(digits.size(), static_cast<std::size_t>(whole)), '0');
    std::int64_t hundredths = 0;
    for (const char digit : std::string_view(digits).substr(0, whole)) {
        hundredths = hundredths * 10 + (digit - '0');
    }
    const std::string_view rest = std::string_view(digits).substr(whole);
    // An exact half is a 5 followed by nothing but zeros; 51 or 6 counts as above half.
    const bool half = !rest.empty() && rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
    const bool aboveHalf = !rest.empty() && rest.front() >= '5' && !half;
    if (aboveHalf || (half && hundredths % 2 == 1)) {
        ++hundredths;
    }
    // The digits came from the absolute value, so the sign returns here and -1.015 gives -102.
    // Eighteen digits can still exceed int, hence the saturation.
    return Numbers::SaturateToInt(localizedPrice < 0 ? -hundredths : hundredths);
}

void StoreService::TrackPurchaseRevenue(const StoreProduct& product) const {
    if (!analyticsService) {
        return;
    }
    const ReceiptDictionary receipt = storeAdapter ? storeAdapter->GetReceiptDictionary(product) : ReceiptDictionary{};
    const StoreProductDefinition& definition = product.StoreProductDefinition;
    AnalyticsParameters parameters;
    for (const auto& [key, value] : receipt) {
        parameters[key] = value;
    }
    // Written after the receipt's fields, so these win where a key occurs in both.
    parameters[serverRevenueEventProductId] = definition.ProductId;
    parameters[serverRevenueEventProductStoreId] = definition.GoogleProductId;
    parameters[serverRevenueEventProductType] = std::string(ProductTypeName(definition.StoreProductType));
    parameters[serverRevenueEventLocalizedPriceString] = product.LocalizedPriceString;
    parameters[serverRevenueEventLocalizedTitle] = product.LocalizedTitle;
    parameters[serverRevenueEventLocalizedDescription] = product.LocalizedDescription;
    parameters[serverRevenueEventIsoCurrencyCode] = product.IsoCurrencyCode;
    parameters[serverRevenueEventLocalizedPrice] = ToText(product.LocalizedPrice);
    parameters[serverRevenueEventTransactionId] = product.TransactionId;
    // The setter's result replaces the whole set: a field that it leaves out is not sent. It sees
    // a parameter without a value as an empty string.
    if (customServerRevenueEventFieldsSetter) {
        ReceiptDictionary plain;
        for (const auto& [key, value] : parameters) {
            plain[key] = value.value_or("");
        }
        AnalyticsParameters custom;
        for (const auto& [key, value] : customServerRevenueEventFieldsSetter(plain)) {
            custom[key] = value;
        }
        parameters = custom;
    }
    // The amount comes from the product itself, so the setter cannot change it.
    analyticsService->TrackRevenue(RevenueAmount(product.LocalizedPrice), parameters);
}

void StoreService::TrackOFACStatus(const char* type) const {
    if (!analyticsService) {
        return;
    }
    // Callers still have to start the purchase or report its failure after this, so a tracking
    // exception must not escape.
    try {
        analyticsService->TrackEvent(analyticsEventOFACStatus, {{analyticsEventDataKeyType, std::string(type)}});
    } catch (const std::exception& error) {
        logger->Error("Unable to track {0}", analyticsEventOFACStatus, error);
    }
}

// Searches from the oldest entry. A null `productId` matches any product, and end() means that
// nothing matched, so callers test for it before erasing.
std::list<StoreService::PendingPurchase>::iterator StoreService::FirstInState(PurchaseState state,
                                                                              const std::string* productId) {
    for (auto entry = pendingPurchases.begin(); entry != pendingPurchases.end(); ++entry) {
        if (entry->state == state && (productId == nullptr || entry->ProductId() == *productId)) {
            return entry;
        }
    }
    return pendingPurchases.end();
}

void StoreService::RestorePurchases() {
    if (Initialized()) {
        storeAdapter->RestorePurchases();
        return;
    }
    logger->Error("Unable to restore purchases, store service is not ready");
    // The caller gets its answer through the same handlers as for a real restore.
    onRestoreProcessInitialized.Call(false);
}

// An empty setter is ignored and does not remove an earlier one. Setters chain in the order they
// were added, so a third receives what the second returned; ClearListeners() leaves them in place.
void StoreService::SetCustomServerRevenueEventPropertiesFieldsSetter(FieldsSetter setter) {
    if (!setter) {
        return;
    }
    if (!customServerRevenueEventFieldsSetter) {
        customServerRevenueEventFieldsSetter = std::move(setter);
        return;
    }
    // A second setter works on what the first made of the fields.
    customServerRevenueEventFieldsSetter = [first = customServerRevenueEventFieldsSetter, second = std::move(setter)](
                                               const ReceiptDictionary& fields) { return second(first(fields)); };
}

// Clears the adapter's handlers as well, including those from Start(), so its news no longer
// reaches this service until Start() connects them again.
void StoreService::ClearListeners() {
    ClearHandlers();
    if (storeAdapter) {
        storeAdapter->ClearListeners();
    }
    logger->Debug("All listeners have been removed");
}

std::optional<ReceiptObject> StoreService::ParseReceiptObject(const std::string& storeReceiptData) const {
    return storeAdapter ? storeAdapter->ParseReceiptObject(storeReceiptData) : std::nullopt;
}

}  // namespace brinehold
