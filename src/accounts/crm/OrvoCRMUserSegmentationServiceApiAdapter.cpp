/*
 * Sends the segment request to its endpoint through the base class's `Post`, with the handlers
 * passed on unchanged.
 */
#include "accounts/crm/OrvoCRMUserSegmentationServiceApiAdapter.h"

#include "framework/http/EngineWebRequestHttpAdapter.h"
#include "framework/rest/ServiceUrls.h"
#include "framework/scene/RoutineController.h"

namespace brinehold {

using namespace CRMServiceConsts;

// Uses the same module name, version, secret and service URLs as `OrvoCRMServiceApiAdapter`, so a
// change to these must be made in both. The HTTP adapter and its routine controller are separate.
OrvoCRMUserSegmentationServiceApiAdapter::OrvoCRMUserSegmentationServiceApiAdapter()
    : AbstractApiAdapter("Orvanto.Framework.Services.OrvoCRMUserSegmentationServiceApiAdapter",
                         {ServiceModuleName, SdkVersion, Settings::Get("crm.secret"), ServiceUrls("crm")},
                         MakeRef<EngineWebRequestHttpAdapter>(MakeRef<RoutineController>(), Api::HttpTimeout)) {}

void OrvoCRMUserSegmentationServiceApiAdapter::FetchUserSegments(const FetchUserSegmentsRequest& request,
                                                                 Success<FetchUserSegmentsResponse> success,
                                                                 Failure failure) {
    Post(request, Api::EndpointFetchUserSegments, success, failure);
}

}  // namespace brinehold
