/*
 * Binds each CRM call to its endpoint and leaves the sending and the handling of answers to the
 * base class's `Post`. The methods keep no state of their own between calls.
 */
#include "accounts/crm/OrvoCRMServiceApiAdapter.h"

#include "framework/http/EngineWebRequestHttpAdapter.h"
#include "framework/rest/ServiceUrls.h"
#include "framework/scene/RoutineController.h"

namespace brinehold {

using namespace CRMServiceConsts;

// The secret is fetched from the settings here, so they must be loaded before the adapter is
// built, which `CRMService::Awake` does. The HTTP adapter gets its own routine controller and a
// timeout of `Api::HttpTimeout`, 15.
OrvoCRMServiceApiAdapter::OrvoCRMServiceApiAdapter()
    : AbstractApiAdapter("Orvanto.Framework.Services.OrvoCRMServiceApiAdapter",
                         {ServiceModuleName, SdkVersion, Settings::Get("crm.secret"), ServiceUrls("crm")},
                         MakeRef<EngineWebRequestHttpAdapter>(MakeRef<RoutineController>(), Api::HttpTimeout)) {}

void OrvoCRMServiceApiAdapter::RedeemCode(const RedeemCodeRequest& request, Success<RedeemCodeResponse> success,
                                          Failure failure) {
    Post(request, Api::EndpointRedeemCode, success, failure);
}

// Of the arguments to `Post`, only the type of `success` names the kind of response expected.
void OrvoCRMServiceApiAdapter::RedeemGift(const RedeemGiftRequest& request, Success<RedeemGiftResponse> success,
                                          Failure failure) {
    Post(request, Api::EndpointRedeemGift, success, failure);
}

// Shares its response type with `RedeemGift`, so only the endpoint and the request's ids set the
// two calls apart.
void OrvoCRMServiceApiAdapter::ValidateRedeemGift(const RedeemGiftValidationRequest& request,
                                                  Success<RedeemGiftResponse> success, Failure failure) {
    Post(request, Api::EndpointRedeemGiftValidation, success, failure);
}

void OrvoCRMServiceApiAdapter::GetUserAttributes(const GetUserAttributesRequest& request,
                                                 Success<GetUserAttributesResponse> success, Failure failure) {
    Post(request, Api::EndpointGetServerUserAttributes, success, failure);
}

}  // namespace brinehold
