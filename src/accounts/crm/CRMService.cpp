/*
 * Redeems codes and gifts and fetches attributes in one pattern: check the callbacks, build a
 * request for the current user, post it through the adapter and turn the answer into one of the
 * two callbacks. For codes and gifts the server's answer alone is not success, since the handler
 * found in the context must also accept the grant. `Awake` has to run before these calls, because
 * it creates the adapter they use.
 */
#include "accounts/crm/CRMService.h"

#include "accounts/crm/CRMCallbacks.h"
#include "accounts/crm/OrvoCRMServiceApiAdapter.h"
#include "accounts/user/IUserService.h"
#include "framework/context/Context.h"
#include "framework/logging/Logger.h"
#include "framework/rest/RestErrorResponse.h"

namespace brinehold {

namespace {

namespace Keys = CRMServiceConsts::Context;

// Looks the value up anew at each call, so a handler put into the context later is still found. A
// missing key gives a value-initialised `T`: an empty map, or a null `Ref`.
template <class T>
T Configured(const char* key) {
    return Context::GetInstance().GetData<T>(Keys::Name, key).value_or(T());
}

// False when no handler is known for the product or when the handler refuses; the caller then
// reports an error.
bool Grant(const RedeemedCodeData& code) {
    auto handlers = Configured<CRMRedeemCodeHandlers>(Keys::KeyRedeemCodeImplementations);
    // `operator[]` adds a null entry for an unknown product, but only to the local copy of the
    // map.
    const Ref<ICRMServiceRedeemCode> handler = handlers[code.product];
    return handler && handler->CompleteRedeem(code);
}

// One handler receives the whole list and gives one result for it, so gifts are not reported as
// granted or refused one by one.
bool Grant(const std::vector<RedeemGiftData>& gifts) {
    const auto handler = Configured<Ref<ICRMServiceRedeemGift>>(Keys::KeyRedeemGiftImplementation);
    return handler && handler->CompleteRedeem(gifts);
}

}  // namespace

// Checks the context first and its code handlers second, and reports the first problem met. A
// missing gift handler or payload does not fail: gifts then end in the error callback, and
// attribute requests go out with an empty payload.
bool CRMServiceContextDef::Validate(std::string& notValidatedReason) {
    const Context& context = Context::GetInstance();
    if (!context.HasContext(Keys::Name)) {
        notValidatedReason = Format("Context {0}is missing.", Keys::Name);
        return false;
    }
    if (!context.GetData<CRMRedeemCodeHandlers>(Keys::Name, Keys::KeyRedeemCodeImplementations)) {
        notValidatedReason = Format("Problem on context parameters : [{0}]: [Missing:{1}],", Keys::Name,
                                    Keys::KeyRedeemCodeImplementations);
        return false;
    }
    return true;
}

void CRMService::Awake() {
    adapter = MakeRef<OrvoCRMServiceApiAdapter>();
}

void CRMService::RedeemPromoCode(const std::string& codeToRedeem, Action<> successCallback, Action<> errorCallback) {
    // An empty code is treated like a missing success callback: the error callback runs and no
    // request is sent.
    if (!CRMCallbacks::Check(TypeName(), "RedeemPromoCode", successCallback && !codeToRedeem.empty(), errorCallback)) {
        return;
    }
    RedeemCodeRequest request(userService->GetUserId());
    request.code = codeToRedeem;
    // Copies both callbacks, as the answer can arrive after this method has returned. It relies on
    // the response's `Validate` for `redeemedCode` to be present.
    const auto answered = [=](const Ref<RedeemCodeResponse>& response) {
        Invoke(Grant(*response->redeemedCode) ? successCallback : errorCallback);
    };
    adapter->RedeemCode(request, answered, [errorCallback](const Ref<RestErrorResponse>&) { errorCallback(); });
}

void CRMService::RedeemGift(Action<> successCallback, Action<> errorCallback) {
    if (!CRMCallbacks::Check(TypeName(), "RedeemGift", successCallback != nullptr, errorCallback)) {
        return;
    }
    // An empty list also goes to the handler, which decides whether that is a success.
    const auto answered = [=](const Ref<RedeemGiftResponse>& response) {
        Invoke(Grant(response->gifts.value()) ? successCallback : errorCallback);
    };
    adapter->RedeemGift(RedeemGiftRequest(userService->GetUserId()), answered,
                        [errorCallback](const Ref<RestErrorResponse>&) { errorCallback(); });
}

// `RedeemGift` does not call this itself, so whoever granted the gifts passes their ids in. The
// outcome is only logged, and the caller learns nothing of it.
void CRMService::ValidateRedeemGift(const std::vector<std::string>& ids) {
    if (ids.empty()) {
        logger->Error("There is no item to be validated!");
        return;
    }
    RedeemGiftValidationRequest request(userService->GetUserId());
    request.ids = ids;
    const auto answered = [this](const Ref<RedeemGiftResponse>&) { logger->Info("Redeemed items are validated"); };
    const auto failed = [this](const Ref<RestErrorResponse>&) { logger->Error("Redeemed items are not validated!"); };
    adapter->ValidateRedeemGift(request, answered, failed);
}

void CRMService::GetServerUserAttributes(Action<const VariantMap&> successCallback, Action<> errorCallback) {
    if (!CRMCallbacks::Check(TypeName(), "GetServerUserAttributes", successCallback != nullptr, errorCallback)) {
        return;
    }
    GetUserAttributesRequest request(userService->GetUserId());
    // The producers run now, so the request carries present values: one registered as "level" that
    // returns 12 sets `payload["level"]` to 12.
    for (const auto& [name, produce] : Configured<CRMPayloadProducers>(Keys::KeyPayload)) {
        request.payload[name] = produce();
    }
    // An answer without data is logged but still counts as success, and the caller gets an empty
    // map.
    const auto answered = [this, successCallback](const Ref<GetUserAttributesResponse>& response) {
        if (!response->data) {
            logger->Error("Could not parse response data. Error details: {0}", "The answer has no data.");
        }
        successCallback(response->data.value_or(VariantMap()));
    };
    const auto failed = [this, errorCallback](const Ref<RestErrorResponse>& error) {
        logger->Error("Could not get the data from server. Error response: {0}", error->rawResponse);
        errorCallback();
    };
    adapter->GetUserAttributes(request, answered, failed);
}

}  // namespace brinehold
