/*
 * Asks a remote risk service about an IP address and turns the reply into a verdict record. The
 * address becomes a Base64 message, the message is signed with the shared key, and both go out as
 * query parameters. A normal reply, a null reply and an exception caught around the request all
 * end in the success handler, the last two as an error verdict. The separate error handler is
 * passed on to the base class's request call.
 */
#include "store/sanctions/OFACHalvornAdapter.h"

#include "framework/http/EngineWebRequestHttpAdapter.h"
#include "framework/scene/RoutineController.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"
#include "platform/device/Settings.h"
#include "platform/json/JsonValue.h"
#include "store/sanctions/OFACIntegrationServiceConsts.h"

namespace brinehold {

using namespace OFACIntegrationServiceConsts;

namespace {

EnvironmentUrlMap RiskUrls() {
    // The risk service has one address for every environment.
    const std::string url = Settings::Get(Api::UrlSetting);
    return {{Environment::Unknown, url},
            {Environment::Development, url},
            {Environment::Test, url},
            {Environment::Staging, url},
            {Environment::Production, url}};
}

}  // namespace

Ref<CheckIpResponse> CheckIpResponse::Error(const std::string& detail) {
    const auto response = MakeRef<CheckIpResponse>();
    response->ResponseStatus = false;
    response->status = RestConsts::PayloadKeyResponseStatusError;
    // "unknown" is neither empty nor one of the two accepted actions, so IsActionValid() gives
    // false, and as it differs from "reject" the purchase is still allowed.
    response->Action = HalvornOFACActions::Unknown;
    response->Reason = ErrorReasons::MalformedResponse;
    response->Detail = detail;
    return response;
}

bool CheckIpResponse::IsActionValid() const {
    // An empty action passes too, so a successful reply that names no action can be reused and,
    // not being "reject", allows the purchase.
    return Action.empty() || Action == HalvornOFACActions::Reject || Action == HalvornOFACActions::Screen;
}

// The service address and the shared key are read from the settings here, so both must be in place
// before an adapter is built.
OFACHalvornAdapter::OFACHalvornAdapter()
    : AbstractApiAdapter("Orvanto.Framework.Services.OFACHalvornAdapter",
                         {ServiceModuleName, SdkVersion, Settings::Get(Api::SharedSecretSetting), RiskUrls()},
                         MakeRef<EngineWebRequestHttpAdapter>(MakeRef<RoutineController>(), Api::HttpTimeout)) {}

std::string OFACHalvornAdapter::Message(const std::string& ip) {
    // Written out by hand, byte for byte as the risk service signs it; the address is escaped as a JSON string, so an
    // ordinary address comes out as it is and nothing in it can change the message's shape.
    const std::string json = "{\"ip_address\": " + JsonValue(ip).Dump() + "}";
    return Encoding::ToBase64Url(json);
}

std::string OFACHalvornAdapter::Signature(const std::string& message, const std::string& sharedSecret) {
    return Encoding::ToBase64Url(Crypto::HmacSha1(sharedSecret, message));
}

void OFACHalvornAdapter::CheckIp(const CheckIpRequest& request, Action<Ref<CheckIpResponse>> successHandler,
                                 RestConsts::InternalErrorHandler errorResponseHandler) {
    try {
        const std::string message = Message(request.Ip);
        QueryParameters parameters;
        parameters["client"] = Api::ClientKey;
        parameters["msg"] = message;
        // The signature covers the Base64 text, not the JSON inside it, so "msg" and "sig" must
        // come from the same string.
        parameters["sig"] = Signature(message, adapterData.SharedSecretKey);
        Get<HalvornOFACResponse>(
            Api::EndpointRiskService, parameters,
            [successHandler](const Ref<HalvornOFACResponse>& answer) {
                if (!answer) {
                    Invoke(successHandler, CheckIpResponse::Error("Response object is null."));
                    return;
                }
                const auto response = MakeRef<CheckIpResponse>();
                response->ResponseStatus = answer->success;
                response->status = answer->success ? RestConsts::PayloadKeyResponseStatusSuccess
                                                   : RestConsts::PayloadKeyResponseStatusError;
                // An unsuccessful reply has its action replaced by "unknown", so it cannot block a
                // purchase even if it says "reject"; its error text takes the place of the reason.
                response->Action = answer->success ? answer->action : HalvornOFACActions::Unknown;
                response->Reason = answer->success ? answer->reason : answer->error;
                response->rawResponse = answer->rawResponse;
                Invoke(successHandler, response);
            },
            errorResponseHandler, /*skipValidation=*/true);
    } catch (const std::exception& error) {
        // An exception goes to the success handler, not the error handler, so callers must read
        // the action there before they take the answer as a verdict.
        Invoke(successHandler, CheckIpResponse::Error(error.what()));
    }
}

}  // namespace brinehold
