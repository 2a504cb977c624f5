/*
 * Gives `CRMUserSegmentationService` one asynchronous call for segments, behind an interface that
 * hides the transport. The service creates the concrete adapter in `Awake` and afterwards uses
 * only the interface.
 */
#pragma once

#include "accounts/crm/CRMMessages.h"
#include "framework/rest/AbstractApiAdapter.h"

namespace brinehold {

// Kept apart from `ICRMServiceApiAdapter`, so fetching segments does not depend on the calls for
// codes, gifts and attributes.
class ICRMUserSegmentationServiceApiAdapter {
public:
    template <class Response>
    using Success = RestConsts::InternalSuccessHandler<Response>;
    using Failure = RestConsts::InternalErrorHandler;

    virtual ~ICRMUserSegmentationServiceApiAdapter() = default;

    virtual void FetchUserSegments(const FetchUserSegmentsRequest& request, Success<FetchUserSegmentsResponse> success,
                                   Failure failure) = 0;
};

/// The CRM service's call for segments. Its answer must be signed.
class OrvoCRMUserSegmentationServiceApiAdapter : public AbstractApiAdapter,
                                                 public ICRMUserSegmentationServiceApiAdapter {
public:
    OrvoCRMUserSegmentationServiceApiAdapter();

    void FetchUserSegments(const FetchUserSegmentsRequest& request, Success<FetchUserSegmentsResponse> success,
                           Failure failure) override;
};

}  // namespace brinehold
