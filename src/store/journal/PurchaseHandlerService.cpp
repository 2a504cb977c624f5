/*
 * Records completed store purchases in a list that is rewritten to persistence after each change,
 * and takes them out when they are committed. Store events drive one side: a purchase adds an
 * entry, and the end of initialization, good or bad, wakes those who wait for it. Callers drive
 * the other side by reading the list and committing from it. The list is optional, and an absent
 * list and an empty one both mean that nothing is outstanding.
 */
#include "store/journal/PurchaseHandlerService.h"

#include "framework/logging/Logger.h"
#include "framework/persistence/IPersistencyService.h"
#include "platform/json/Json.h"
#include "store/service/IStoreService.h"

namespace brinehold {

void PurchaseHandlerService::Awake() {
    storeService->AddPurchaseCompleteHandler([this](const StoreProduct& product) { OnPurchaseCompleted(product); });
    storeService->AddInitializedHandler([this](const std::vector<StoreProduct>&) { OnStoreReady(true); });
    storeService->AddInitializeFailedHandler([this](StoreInitializationFailureReason) { OnStoreReady(false); });
    Load();
}

void PurchaseHandlerService::Load() {
    try {
        if (persistencyService->HasKey(PersistencyKey)) {
            const std::string stored = persistencyService->GetString(PersistencyKey);
            if (!stored.empty()) {
                unhandledPurchaseItems = FromJson<PurchaseDataRoot>(stored, PersistencyKey);
                logger->Debug("GetPurchaseInfoFromLocalDb: Found data and parsed securely.");
                return;
            }
        }
    } catch (const std::exception& error) {
        // A damaged journal is left where it is, so nothing of it is lost, and the game starts with an empty one.
        logger->Error("GetPurchaseInfoFromLocalDb: There is an exception while getting data: {0}", error.what(), error);
        unhandledPurchaseItems = {};
        return;
    }
    logger->Debug("GetPurchaseInfoFromLocalDb: No data retrieved from db.");
    unhandledPurchaseItems = {};
}

void PurchaseHandlerService::Save() {
    try {
        // The whole list is written, not the single change, so a commit from the middle needs no
        // special handling.
        if (HasUnhandledPurchaseItem()) {
            logger->Debug("SavePurchaseInfoToLocalDb: saving all unhandled data.");
            persistencyService->SetString(PersistencyKey, ToJson(unhandledPurchaseItems), /*flush=*/false);
            persistencyService->PersistData();
            return;
        }
        logger->Debug("SavePurchaseInfoToLocalDb: no data left. So clearing all data.");
        // An empty journal is stored as no key at all, which Load reads as nothing outstanding.
        if (persistencyService->HasKey(PersistencyKey)) {
            persistencyService->Remove(PersistencyKey);
        }
        // Brings the list back to absent, so GetPurchaseItemList returns nullopt after the last
        // commit, not an empty vector.
        unhandledPurchaseItems.purchaseInfoList.reset();
    } catch (const std::exception& error) {
        logger->Error("SavePurchaseInfoToLocalDb: There is an exception while setting data: {0}", error.what(), error);
    }
}

void PurchaseHandlerService::OnPurchaseCompleted(const StoreProduct& product) {
    logger->Debug("OnPurchaseCompleted: new purchase completed received: {0}",
                  product.StoreProductDefinition.ProductId);
    if (!unhandledPurchaseItems.purchaseInfoList) {
        unhandledPurchaseItems.purchaseInfoList.emplace();
    }
    // Copies the product as it was sold, with receipt and transaction, so the entry does not
    // depend on what the store lists later. Two purchases of one product make two entries.
    unhandledPurchaseItems.purchaseInfoList->push_back(PurchaseInfo{
        .ProductId = product.StoreProductDefinition.ProductId,
        .StoreProductType = product.StoreProductDefinition.StoreProductType,
        .LocalizedPriceString = product.LocalizedPriceString,
        .LocalizedTitle = product.LocalizedTitle,
        .LocalizedDescription = product.LocalizedDescription,
        .IsoCurrencyCode = product.IsoCurrencyCode,
        .LocalizedPrice = product.LocalizedPrice,
        .TransactionId = product.TransactionId,
        .Receipt = product.Receipt,
    });
    Save();
}

void PurchaseHandlerService::OnStoreReady(bool result) {
    logger->Debug(result ? "OnStoreInitializationSuccess: Store initialization success."
                         : "OnStoreInitializationFail: Store initialization failed.");
    // Stored before the waiters are released, so code that resumes from SetResult and asks again
    // gets the answer at once. A later event replaces it: false after a failure becomes true if
    // the store then succeeds.
    storeInitializationResult = result;
    if (storeInitializationCompleter) {
        // The completer is copied out and the member emptied before SetResult, so a waiter that
        // resumes inside that call does not find a completer already used up.
        const TaskCompletionSource<bool> waiting = *storeInitializationCompleter;
        storeInitializationCompleter.reset();
        waiting.SetResult(result);
    }
}

Task<bool> PurchaseHandlerService::WaitForStoreInitialization() {
    if (storeInitializationResult) {
        logger->Debug("WaitForStoreInitialization: Store already initialized.");
        co_return *storeInitializationResult;
    }
    if (storeInitializationCompleter) {
        logger->Debug("WaitForStoreInitialization: Waiting existing task to resolve.");
    } else {
        logger->Debug("WaitForStoreInitialization: Starting Store Initialization listener.");
        storeInitializationCompleter.emplace();
    }
    // Callers that come while the store is still starting share one completer. The task is kept in
    // a local, because OnStoreReady empties the member before this resumes.
    const Task<bool> waiting = storeInitializationCompleter->GetTask();
    co_return co_await waiting;
}

void PurchaseHandlerService::EnsureStoreInitialization(Action<bool> onInitialization) {
    if (storeInitializationResult) {
        Invoke(onInitialization, *storeInitializationResult);
        return;
    }
    WaitForStoreInitialization().ContinueWith(
        this, [onInitialization](const Task<bool>& done) { Invoke(onInitialization, done.Result()); });
}

bool PurchaseHandlerService::HasUnhandledPurchaseItem() const {
    return unhandledPurchaseItems.purchaseInfoList && !unhandledPurchaseItems.purchaseInfoList->empty();
}

std::optional<std::vector<PurchaseInfo>> PurchaseHandlerService::GetPurchaseItemList() const {
    return unhandledPurchaseItems.purchaseInfoList;
}

std::optional<std::vector<StoreProduct>> PurchaseHandlerService::GetStoreItemList() const {
    if (!unhandledPurchaseItems.purchaseInfoList) {
        return std::nullopt;
    }
    const std::vector<StoreProduct> products = storeService->Products();
    std::vector<StoreProduct> found;
    for (const PurchaseInfo& entry : *unhandledPurchaseItems.purchaseInfoList) {
        for (const StoreProduct& product : products) {
            if (product.StoreProductDefinition.ProductId == entry.ProductId) {
                found.push_back(product);
                // One product for one entry: with A, B, A in the journal and a store that lists A
                // alone, the result is A, A.
                break;
            }
        }
    }
    // So nullopt can also mean that entries exist but the store lists none of them;
    // HasUnhandledPurchaseItem tells the two cases apart.
    if (found.empty()) {
        return std::nullopt;
    }
    return found;
}

void PurchaseHandlerService::CommitAll() {
    if (!HasUnhandledPurchaseItem()) {
        logger->Debug("CommitAll: Not found any product that is unhandled.");
        return;
    }
    logger->Debug("CommitAll: Committing all products.");
    unhandledPurchaseItems.purchaseInfoList->clear();
    Save();
}

// Just the product id counts; the transaction is not compared.
bool PurchaseHandlerService::Commit(const StoreProduct& storeProduct) {
    return Commit(storeProduct.StoreProductDefinition.ProductId);
}

bool PurchaseHandlerService::Commit(const std::string& storeProductId) {
    if (!HasUnhandledPurchaseItem()) {
        return false;
    }
    logger->Debug("Commit: Committing following product id {0}", storeProductId);
    std::vector<PurchaseInfo>& entries = *unhandledPurchaseItems.purchaseInfoList;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (entry->ProductId == storeProductId) {
            // Erasing makes the loop's iterator invalid, so the method returns right after saving.
            // With A, B, A in the journal, committing A leaves B, A.
            entries.erase(entry);
            Save();
            return true;
        }
    }
    return false;
}

}  // namespace brinehold
