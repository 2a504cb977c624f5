#pragma once

#include <string>

#include "compliance/api/ComplianceRecords.h"
#include "framework/rest/RestErrorResponse.h"
#include "platform/core/Action.h"

namespace brinehold {

namespace ComplianceServiceConsts {
template <class Response>
using InternalPostStatusSuccessHandler = Action<const Response&, const std::string& /*responseText*/>;
using InternalPostStatusErrorHandler = Action<const RestErrorResponse&, const std::string& /*responseText*/>;
}  // namespace ComplianceServiceConsts

/// The compliance API. Each call returns at once, and later calls exactly one of its two handlers.
class IComplianceAdapter {
public:
    using UserDataHandler = ComplianceServiceConsts::InternalPostStatusSuccessHandler<UserDataResponse>;
    using LegalHandler = ComplianceServiceConsts::InternalPostStatusSuccessHandler<GetLastAmendedLegalResponse>;
    using ErrorHandler = ComplianceServiceConsts::InternalPostStatusErrorHandler;

    virtual ~IComplianceAdapter() = default;

    virtual void AcceptToS(AcceptToSRequest request, UserDataHandler onSuccess, ErrorHandler onError) = 0;
    virtual void AcceptConsent(AcceptConsentRequest request, UserDataHandler onSuccess, ErrorHandler onError) = 0;
    virtual void DenyConsent(DenyConsentRequest request, UserDataHandler onSuccess, ErrorHandler onError) = 0;
    virtual void AcceptCCPA(CCPAStatusRequest request, UserDataHandler onSuccess, ErrorHandler onError) = 0;
    virtual void DenyCCPA(CCPAStatusRequest request, UserDataHandler onSuccess, ErrorHandler onError) = 0;
    virtual void DenyCCPAAdjust(CCPAStatusAdjustRequest request, UserDataHandler onSuccess, ErrorHandler onError) = 0;
    virtual void ShowPersonalDataRequest(ShowPersonalDataRequestRequest request, UserDataHandler onSuccess,
                                         ErrorHandler onError) = 0;
    virtual void VerifyEmailForShowPersonalData(VerifyEmailForShowPersonalDataRequest request,
                                                UserDataHandler onSuccess, ErrorHandler onError) = 0;
    virtual void DeletePersonalDataRequest(DeletePersonalDataRequestRequest request, UserDataHandler onSuccess,
                                           ErrorHandler onError) = 0;
    virtual void GetUserData(GetUserDataRequest request, UserDataHandler onSuccess, ErrorHandler onError) = 0;
    virtual void GetLastAmendedLegal(GetLastAmendedLegalRequest request, LegalHandler onSuccess,
                                     ErrorHandler onError) = 0;
};

}  // namespace brinehold
