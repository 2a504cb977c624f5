#pragma once

#include <string>

#include "compliance/api/IComplianceAdapter.h"
#include "framework/http/IHttpAdapter.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// Signs each request, and passes an answer on only if its signature is right. Requests are dropped with the adapter.
class OrvantoComplianceAdapter : public IComplianceAdapter, public LifetimeOwner {
public:
    OrvantoComplianceAdapter();

    void AcceptToS(AcceptToSRequest request, UserDataHandler onSuccess, ErrorHandler onError) override;
    void AcceptConsent(AcceptConsentRequest request, UserDataHandler onSuccess, ErrorHandler onError) override;
    void DenyConsent(DenyConsentRequest request, UserDataHandler onSuccess, ErrorHandler onError) override;
    void AcceptCCPA(CCPAStatusRequest request, UserDataHandler onSuccess, ErrorHandler onError) override;
    void DenyCCPA(CCPAStatusRequest request, UserDataHandler onSuccess, ErrorHandler onError) override;
    void DenyCCPAAdjust(CCPAStatusAdjustRequest request, UserDataHandler onSuccess, ErrorHandler onError) override;
    void ShowPersonalDataRequest(ShowPersonalDataRequestRequest request, UserDataHandler onSuccess,
                                 ErrorHandler onError) override;
    void VerifyEmailForShowPersonalData(VerifyEmailForShowPersonalDataRequest request, UserDataHandler onSuccess,
                                        ErrorHandler onError) override;
    void DeletePersonalDataRequest(DeletePersonalDataRequestRequest request, UserDataHandler onSuccess,
                                   ErrorHandler onError) override;
    void GetUserData(GetUserDataRequest request, UserDataHandler onSuccess, ErrorHandler onError) override;
    void GetLastAmendedLegal(GetLastAmendedLegalRequest request, LegalHandler onSuccess, ErrorHandler onError) override;

private:
    template <class Response>
    void Post(IHttpAdapter& transport, const char* path, ComplianceRequest& request,
              ComplianceServiceConsts::InternalPostStatusSuccessHandler<Response> onSuccess, ErrorHandler onError);
    void Sign(ComplianceRequest& request) const;

    /// Empty in the environments that have no compliance API.
    std::string baseUrl;
    std::string sharedSecret;
    Ref<IHttpAdapter> normalTransport;
    /// For the one call on which the start waits.
    Ref<IHttpAdapter> shortTransport;
};

}  // namespace brinehold
