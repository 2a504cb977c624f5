/*
 * Separates what `CRMService` asks of the server from how it is sent. The service holds the
 * interface and the concrete adapter adds the transport it inherits from `AbstractApiAdapter`.
 * Each call takes a request and two handlers, and its result comes back through them, not as a
 * return value.
 */
#pragma once

#include "accounts/crm/CRMMessages.h"
#include "framework/rest/AbstractApiAdapter.h"

namespace brinehold {

// Another implementation can stand in without a change to the service's calls, as only
// `CRMService::Awake` names the concrete class.
class ICRMServiceApiAdapter {
public:
    // Ties each call to its own response type, so a handler for gifts cannot be passed where one
    // for codes is due.
    template <class Response>
    using Success = RestConsts::InternalSuccessHandler<Response>;
    using Failure = RestConsts::InternalErrorHandler;

    // Virtual, so that an adapter can be destroyed through a pointer to this interface.
    virtual ~ICRMServiceApiAdapter() = default;

    virtual void RedeemCode(const RedeemCodeRequest& request, Success<RedeemCodeResponse> success, Failure failure) = 0;
    virtual void RedeemGift(const RedeemGiftRequest& request, Success<RedeemGiftResponse> success, Failure failure) = 0;
    virtual void ValidateRedeemGift(const RedeemGiftValidationRequest& request, Success<RedeemGiftResponse> success,
                                    Failure failure) = 0;
    virtual void GetUserAttributes(const GetUserAttributesRequest& request, Success<GetUserAttributesResponse> success,
                                   Failure failure) = 0;
};

/// The CRM service's calls for codes, gifts and attributes. Every answer must be signed.
class OrvoCRMServiceApiAdapter : public AbstractApiAdapter, public ICRMServiceApiAdapter {
public:
    OrvoCRMServiceApiAdapter();

    void RedeemCode(const RedeemCodeRequest& request, Success<RedeemCodeResponse> success, Failure failure) override;
    void RedeemGift(const RedeemGiftRequest& request, Success<RedeemGiftResponse> success, Failure failure) override;
    void ValidateRedeemGift(const RedeemGiftValidationRequest& request, Success<RedeemGiftResponse> success,
                            Failure failure) override;
    void GetUserAttributes(const GetUserAttributesRequest& request, Success<GetUserAttributesResponse> success,
                           Failure failure) override;
};

}  // namespace brinehold
