#pragma once

#include <string>
#include <vector>

#include "accounts/crm/ICRMService.h"
#include "framework/services/AbstractService.h"
#include "framework/services/ISubContextDef.h"

namespace brinehold {

class ICRMServiceApiAdapter;
class IUserService;

/// The CRM service needs its context, with the handlers of promo codes in it.
class CRMServiceContextDef : public ISubContextDef {
public:
    void Init() override {}
    bool Validate(std::string& notValidatedReason) override;
};

/// The client of the maker's CRM service. It grants nothing itself: what is redeemed goes to the handlers in its
/// context. The game does not register it.
class CRMService : public AbstractService, public ICRMService {
public:
    CRMService() : AbstractService("Orvanto.Framework.Services.CRMService", MakeRef<CRMServiceContextDef>()) {}

    void Awake() override;
    void Start() override {}
    void Destroy() override {}

    void RedeemPromoCode(const std::string& codeToRedeem, Action<> successCallback, Action<> errorCallback) override;
    void RedeemGift(Action<> successCallback, Action<> errorCallback) override;
    void ValidateRedeemGift(const std::vector<std::string>& ids) override;
    void GetServerUserAttributes(Action<const VariantMap&> successCallback, Action<> errorCallback) override;
    void SetUserAttributesEnabled(bool enabled) override { isServerAttributesEnabled = enabled; }
    bool IsUserAttributesEnabled() const override { return isServerAttributesEnabled; }

private:
    ServiceDependency<IUserService> userService{this};
    Ref<ICRMServiceApiAdapter> adapter;
    bool isServerAttributesEnabled = false;
};

}  // namespace brinehold
