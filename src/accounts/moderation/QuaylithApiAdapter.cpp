/*
 * Sends moderation requests to the service as posts, one fixed path for each operation. The public
 * methods differ just in their request and response types and in the path; the sending is left to
 * Post. What identifies the reported user, group or message travels inside the request, not in the
 * path. The two callbacks and the validation flag are handed on unchanged, so retries, bookkeeping
 * and the choice to skip validation belong to the caller.
 */
#include "accounts/moderation/QuaylithApiAdapter.h"

#include "framework/http/EngineWebRequestHttpAdapter.h"
#include "framework/rest/ServiceUrls.h"
#include "framework/scene/RoutineController.h"

namespace brinehold {

// The timeout goes into the one HTTP adapter built here, so it is set per adapter and cannot be
// chosen call by call.
QuaylithApiAdapter::QuaylithApiAdapter(float timeoutSeconds)
    : AbstractApiAdapter(
          "Orvanto.Framework.Services.QuaylithApiAdapter",
          {QuaylithServiceConsts::ServiceModuleName, QuaylithServiceConsts::SdkVersion, "", ServiceUrls("moderation")},
          MakeRef<EngineWebRequestHttpAdapter>(MakeRef<RoutineController>(), timeoutSeconds)) {}

void QuaylithApiAdapter::SubmitUserReport(const ReportUserRequest& request, Success<ReportUserResponse> success,
                                          Failure failure, bool skipValidation) {
    Post(request, "/user/report", success, failure, skipValidation);
}

void QuaylithApiAdapter::GetUserState(const UserStateRequest& request, Success<UserStateResponse> success,
                                      Failure failure, bool skipValidation) {
    Post(request, "/user/get-state", success, failure, skipValidation);
}

void QuaylithApiAdapter::SetUserInformed(const UserInformedRequest& request, Success<UserInformedResponse> success,
                                         Failure failure, bool skipValidation) {
    Post(request, "/user/informed", success, failure, skipValidation);
}

void QuaylithApiAdapter::SubmitGroupReport(const ReportGroupRequest& request, Success<ReportGroupResponse> success,
                                           Failure failure, bool skipValidation) {
    Post(request, "/group/report", success, failure, skipValidation);
}

void QuaylithApiAdapter::GetGroupState(const GroupStateRequest& request, Success<GroupStateResponse> success,
                                       Failure failure, bool skipValidation) {
    Post(request, "/group/get-state", success, failure, skipValidation);
}

void QuaylithApiAdapter::SetGroupInformed(const GroupInformedRequest& request, Success<GroupInformedResponse> success,
                                          Failure failure, bool skipValidation) {
    Post(request, "/group/informed", success, failure, skipValidation);
}

// The group of a message is not part of the path either; it goes along as a field of the request,
// next to the message's own id.
void QuaylithApiAdapter::SubmitMessageReport(const ReportMessageRequest& request,
                                             Success<ReportMessageResponse> success, Failure failure,
                                             bool skipValidation) {
    Post(request, "/message/report", success, failure, skipValidation);
}

}  // namespace brinehold
