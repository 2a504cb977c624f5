/*
 * Separates what the A/B test service asks of its server from how the requests are sent. Code that
 * holds the interface can be given another implementation, while the concrete class sends the
 * calls through the shared REST base.
 */
#pragma once

#include "accounts/abtests/ABTestMessages.h"
#include "framework/rest/AbstractApiAdapter.h"

namespace brinehold {

// The calls return nothing; a caller learns the outcome through the two callbacks it passes in.
class IABTestApiAdapter {
public:
    // A template, so that each call names its own response type, while failures share a single
    // handler type.
    template <class Response>
    using Success = RestConsts::InternalSuccessHandler<Response>;
    using Failure = RestConsts::InternalErrorHandler;

    virtual ~IABTestApiAdapter() = default;

    virtual void Register(const ABTestRegisterRequest& request, Success<ABTestRegisterResponse> success,
                          Failure failure) = 0;
    virtual void NotifyStatus(const ABTestNotifyStatusRequest& request, Success<ABTestNotifyStatusResponse> success,
                              Failure failure) = 0;
    virtual void GetTestStatus(const ABTestRequest& request, Success<ABTestStatusResponse> success,
                               Failure failure) = 0;
};

/// The client of the maker's A/B test service.
class OrvoABTestApiAdapter : public AbstractApiAdapter, public IABTestApiAdapter {
public:
    explicit OrvoABTestApiAdapter(float timeoutSeconds);

    void Register(const ABTestRegisterRequest& request, Success<ABTestRegisterResponse> success,
                  Failure failure) override;
    void NotifyStatus(const ABTestNotifyStatusRequest& request, Success<ABTestNotifyStatusResponse> success,
                      Failure failure) override;
    void GetTestStatus(const ABTestRequest& request, Success<ABTestStatusResponse> success, Failure failure) override;
};

}  // namespace brinehold
