#pragma once

#include <string>
#include <vector>

#include "framework/services/IService.h"
#include "platform/core/Action.h"
#include "platform/core/Variant.h"

namespace brinehold {

/// Redeems promo codes and gifts, and fetches what the server knows about the player. A call without an error callback
/// throws `OrvoException`; one without a success callback fails at once.
class ICRMService : public virtual IService {
public:
    virtual void RedeemPromoCode(const std::string& codeToRedeem, Action<> successCallback, Action<> errorCallback) = 0;
    virtual void RedeemGift(Action<> successCallback, Action<> errorCallback) = 0;
    /// Tells the server that these gifts have been granted.
    virtual void ValidateRedeemGift(const std::vector<std::string>& ids) = 0;
    virtual void GetServerUserAttributes(Action<const VariantMap&> successCallback, Action<> errorCallback) = 0;
    /// Whether requests for assignments and offers carry the server's attributes.
    virtual void SetUserAttributesEnabled(bool enabled) = 0;
    virtual bool IsUserAttributesEnabled() const = 0;
};

/// The segments of the audience that the player belongs to. Its callbacks follow the rules of `ICRMService`.
class ICRMUserSegmentationService : public virtual IService {
public:
    virtual void FetchUserSegments(Action<> successCallback, Action<> errorCallback) = 0;
    /// Those of the last fetch that worked.
    virtual std::vector<std::string> GetUserSegments() const = 0;
};

}  // namespace brinehold
