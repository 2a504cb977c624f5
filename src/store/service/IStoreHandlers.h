#pragma once

#include <string>

#include "platform/core/Action.h"
#include "store/service/StoreTypes.h"

namespace brinehold {

/// How one registers for the seven kinds of news that a store gives; the news that the store is ready carries
/// `InitializedArgs`.
template <class... InitializedArgs>
class IStoreHandlers {
public:
    virtual ~IStoreHandlers() = default;

    virtual void AddInitializedHandler(Action<InitializedArgs...> handler) = 0;
    virtual void AddInitializeFailedHandler(Action<StoreInitializationFailureReason> handler) = 0;
    virtual void AddPurchaseCompleteHandler(Action<const StoreProduct&> handler) = 0;
    virtual void AddPurchaseFailedHandler(Action<const std::string&, StorePurchaseFailureReason> handler) = 0;
    virtual void AddRestoreProcessInitializedHandler(Action<bool> handler) = 0;
    virtual void AddPurchaseDeferredHandler(Action<const StoreProduct&> handler) = 0;
    virtual void AddPromotionalPurchaseHandler(Action<const StoreProduct&> handler) = 0;
    /// Forgets every handler.
    virtual void ClearListeners() = 0;
};

}  // namespace brinehold
