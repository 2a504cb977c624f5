/*
 * Turns the A/B test calls into REST requests to the "abTests" service. Registering posts to a
 * fixed path, while the other two calls address one test through the path that TestPath builds
 * from its key. Results come back through the success and failure callbacks.
 */
#include "accounts/abtests/OrvoABTestApiAdapter.h"

#include "framework/http/EngineWebRequestHttpAdapter.h"
#include "framework/rest/ServiceUrls.h"
#include "framework/scene/RoutineController.h"
#include "platform/core/Strings.h"
#include "platform/device/Encoding.h"

namespace brinehold {

namespace {

/// The key comes from the server, so it is kept to one segment. A key of "." or ".." would otherwise name a folder.
std::string TestPath(const std::string& testKey) {
    // A key of "a/b" gives "/test/a%2Fb". Percent-encoding leaves dots alone, so ".." needs the
    // extra step and gives "/test/%2E%2E".
    const std::string segment = Encoding::PercentEncode(testKey);
    return "/test/" + (segment == "." || segment == ".." ? Strings::Replace(segment, ".", "%2E") : segment);
}

}  // namespace

// The timeout goes to the HTTP adapter made here, so it is fixed for as long as this object lives.
OrvoABTestApiAdapter::OrvoABTestApiAdapter(float timeoutSeconds)
    : AbstractApiAdapter(
          "Orvanto.Framework.Services.OrvoABTestApiAdapter",
          {ABTestServiceConsts::ServiceModuleName, ABTestServiceConsts::SdkVersion, "", ServiceUrls("abTests")},
          MakeRef<EngineWebRequestHttpAdapter>(MakeRef<RoutineController>(), timeoutSeconds)) {}

void OrvoABTestApiAdapter::Register(const ABTestRegisterRequest& request, Success<ABTestRegisterResponse> success,
                                    Failure failure) {
    Post(request, "/register", success, failure, /*skipValidation=*/true);
}

void OrvoABTestApiAdapter::NotifyStatus(const ABTestNotifyStatusRequest& request,
                                        Success<ABTestNotifyStatusResponse> success, Failure failure) {
    Post(request, TestPath(request.testKey) + "/notify-status", success, failure, /*skipValidation=*/true);
}

void OrvoABTestApiAdapter::GetTestStatus(const ABTestRequest& request, Success<ABTestStatusResponse> success,
                                         Failure failure) {
    Get(TestPath(request.testKey), {{"appVersion", request.appVersion}}, success, failure, /*skipValidation=*/true);
}

}  // namespace brinehold
