#include "compliance/api/OrvantoComplianceAdapter.h"

#include "compliance/consent/ComplianceServiceConsts.h"
#include "framework/context/Context.h"
#include "framework/http/EngineWebRequestHttpAdapter.h"
#include "framework/info/ApplicationInfo.h"
#include "framework/rest/RestAdapterHelper.h"
#include "framework/rest/RestUtils.h"
#include "framework/scene/RoutineController.h"
#include "platform/device/Settings.h"
#include "platform/json/Json.h"

namespace brinehold {

using namespace ComplianceServiceConsts::Api;

namespace {

std::string BaseUrl() {
    const Environment environment = ApplicationInfo::Environment();
    const bool isServed = environment == Environment::Staging || environment == Environment::Production;
    return isServed ? Settings::Get("compliance.url") : "";
}

std::string SharedSecret() {
    return Context::GetInstance()
        .GetData<std::string>(ComplianceServiceConsts::Context, ComplianceServiceConsts::ContextHashSecretCode)
        .value_or("");
}

Ref<IHttpAdapter> MakeTransport(float timeoutSeconds) {
    return MakeRef<EngineWebRequestHttpAdapter>(MakeRef<RoutineController>(), timeoutSeconds);
}

template <class Response>
Ref<Response> TryRead(const std::string& body) {
    try {
        return FromJson<Ref<Response>>(body);
    } catch (const JsonError&) {
        return nullptr;
    }
}

void Refuse(const IComplianceAdapter::ErrorHandler& onError, const std::string& text) {
    Invoke(onError, *RestUtils::CreateGenericResponseParseError(text), text);
}

}  // namespace

OrvantoComplianceAdapter::OrvantoComplianceAdapter()
    : baseUrl(BaseUrl()),
      sharedSecret(SharedSecret()),
      normalTransport(MakeTransport(HttpTimeout20F)),
      shortTransport(MakeTransport(HttpTimeout3F)) {}

template <class Response>
void OrvantoComplianceAdapter::Post(IHttpAdapter& transport, const char* path, ComplianceRequest& request,
                                    ComplianceServiceConsts::InternalPostStatusSuccessHandler<Response> onSuccess,
                                    ErrorHandler onError) {
    if (baseUrl.empty()) {
        CallNextFrame(this, [onError] { Refuse(onError, "This environment has no compliance API"); });
        return;
    }
    Sign(request);
    transport.Post(baseUrl + path, request.ToJson(), [this, onSuccess, onError](const ResponseData& answer) {
        if (answer.ErrorType != HttpError::None) {
            Refuse(onError, answer.ErrorMessage);
            return;
        }
        const Ref<Response> response = TryRead<Response>(answer.Body);
        if (!RestAdapterHelper::ValidateApiResponse(response, sharedSecret)) {
            Refuse(onError, answer.Body);
            return;
        }
        Invoke(onSuccess, *response, answer.Body);
    });
}

void OrvantoComplianceAdapter::Sign(ComplianceRequest& request) const {
    request.header = RestUtils::CreateHeaderHash(
        sharedSecret, {request.appId, request.appVersion, request.language.value_or(""), request.platform,
                       ToText(request.requestTimestamp), request.sdkVersion, request.userId});
}

void OrvantoComplianceAdapter::AcceptToS(AcceptToSRequest request, UserDataHandler onSuccess, ErrorHandler onError) {
    Post(*normalTransport, EndpointTosAccept, request, std::move(onSuccess), std::move(onError));
}

void OrvantoComplianceAdapter::AcceptConsent(AcceptConsentRequest request, UserDataHandler onSuccess,
                                             ErrorHandler onError) {
    Post(*normalTransport, EndpointConsentAccept, request, std::move(onSuccess), std::move(onError));
}

void OrvantoComplianceAdapter::DenyConsent(DenyConsentRequest request, UserDataHandler onSuccess,
                                           ErrorHandler onError) {
    Post(*normalTransport, EndpointConsentDeny, request, std::move(onSuccess), std::move(onError));
}

void OrvantoComplianceAdapter::AcceptCCPA(CCPAStatusRequest request, UserDataHandler onSuccess, ErrorHandler onError) {
    Post(*normalTransport, EndpointCcpaAccept, request, std::move(onSuccess), std::move(onError));
}

void OrvantoComplianceAdapter::DenyCCPA(CCPAStatusRequest request, UserDataHandler onSuccess, ErrorHandler onError) {
    Post(*normalTransport, EndpointCcpaDeny, request, std::move(onSuccess), std::move(onError));
}

void OrvantoComplianceAdapter::DenyCCPAAdjust(CCPAStatusAdjustRequest request, UserDataHandler onSuccess,
                                              ErrorHandler onError) {
    Post(*normalTransport, EndpointCcpaDenyAdjust, request, std::move(onSuccess), std::move(onError));
}

void OrvantoComplianceAdapter::ShowPersonalDataRequest(ShowPersonalDataRequestRequest request,
                                                       UserDataHandler onSuccess, ErrorHandler onError) {
    Post(*normalTransport, EndpointPersonalDataShowRequest, request, std::move(onSuccess), std::move(onError));
}

void OrvantoComplianceAdapter::VerifyEmailForShowPersonalData(VerifyEmailForShowPersonalDataRequest request,
                                                              UserDataHandler onSuccess, ErrorHandler onError) {
    Post(*normalTransport, EndpointPersonalDataVerifyEmail, request, std::move(onSuccess), std::move(onError));
}

void OrvantoComplianceAdapter::DeletePersonalDataRequest(DeletePersonalDataRequestRequest request,
                                                         UserDataHandler onSuccess, ErrorHandler onError) {
    Post(*normalTransport, EndpointPersonalDataDeleteRequest, request, std::move(onSuccess), std::move(onError));
}

void OrvantoComplianceAdapter::GetUserData(GetUserDataRequest request, UserDataHandler onSuccess,
                                           ErrorHandler onError) {
    Post(*normalTransport, EndpointGetUserData, request, std::move(onSuccess), std::move(onError));
}

void OrvantoComplianceAdapter::GetLastAmendedLegal(GetLastAmendedLegalRequest request, LegalHandler onSuccess,
                                                   ErrorHandler onError) {
    Post(*shortTransport, EndpointGetLastAmendedLegal, request, std::move(onSuccess), std::move(onError));
}

}  // namespace brinehold
