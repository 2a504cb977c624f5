/*
 * Implements the registering half of a store interface once, so that a deriving class only decides
 * when to call the lists. The Add methods move a handler into its protected list, where
 * HandlerList drops an empty one. The deriving class still has to supply ClearListeners(), for
 * which ClearHandlers() does the part that concerns these lists.
 */
#pragma once

#include <string>

#include "store/service/HandlerList.h"
#include "store/service/IStoreHandlers.h"

namespace brinehold {

/// The seven kinds of news that a store gives, each with its list of handlers: the store service and its adapter both
/// pass them on to whoever registered. `Interface` derives from the matching `IStoreHandlers`.
template <class Interface, class... InitializedArgs>
class StoreHandlers : public Interface {
public:
    void AddInitializedHandler(Action<InitializedArgs...> handler) override { onInitialized.Add(std::move(handler)); }
    void AddInitializeFailedHandler(Action<StoreInitializationFailureReason> handler) override {
        onInitializeFailed.Add(std::move(handler));
    }
    void AddPurchaseCompleteHandler(Action<const StoreProduct&> handler) override {
        onPurchaseComplete.Add(std::move(handler));
    }
    void AddPurchaseFailedHandler(Action<const std::string&, StorePurchaseFailureReason> handler) override {
        onPurchaseFailed.Add(std::move(handler));
    }
    void AddRestoreProcessInitializedHandler(Action<bool> handler) override {
        onRestoreProcessInitialized.Add(std::move(handler));
    }
    void AddPurchaseDeferredHandler(Action<const StoreProduct&> handler) override {
        onPurchaseDeferred.Add(std::move(handler));
    }
    void AddPromotionalPurchaseHandler(Action<const StoreProduct&> handler) override {
        onPromotionalPurchase.Add(std::move(handler));
    }

protected:
    // Empties these lists and nothing else. A list added below must be cleared here too, or its
    // handlers would survive ClearListeners().
    void ClearHandlers() {
        onInitialized.Clear();
        onInitializeFailed.Clear();
        onPurchaseComplete.Clear();
        onPurchaseFailed.Clear();
        onRestoreProcessInitialized.Clear();
        onPurchaseDeferred.Clear();
        onPromotionalPurchase.Clear();
    }

    // With an empty pack, as in the adapter's `IStoreHandlers<>`, these handlers are called
    // without arguments; StoreService passes them its product list.
    HandlerList<InitializedArgs...> onInitialized;
    HandlerList<StoreInitializationFailureReason> onInitializeFailed;
    HandlerList<const StoreProduct&> onPurchaseComplete;
    HandlerList<const std::string&, StorePurchaseFailureReason> onPurchaseFailed;
    HandlerList<bool> onRestoreProcessInitialized;
    HandlerList<const StoreProduct&> onPurchaseDeferred;
    HandlerList<const StoreProduct&> onPromotionalPurchase;
};

}  // namespace brinehold
