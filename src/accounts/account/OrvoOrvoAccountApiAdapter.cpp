/*
 * Sends the four account requests, each to its own path, through the Post inherited from
 * AbstractApiAdapter. The constructor sets up the service's name, version, address and web
 * transport once, and the calls share them. Nothing is retried here; for register and log-in that
 * is the helpers' work.
 */
#include "accounts/account/OrvoOrvoAccountApiAdapter.h"

#include "framework/http/EngineWebRequestHttpAdapter.h"
#include "framework/rest/ServiceUrls.h"
#include "framework/scene/RoutineController.h"

namespace brinehold {

namespace {

constexpr char ServiceModuleName[] = "ORVOACCOUNT-API";
constexpr float HttpTimeout = 15;

}  // namespace

// Passes the same SdkVersion constant that every request is built with, so the adapter and its
// messages report one version.
OrvoOrvoAccountApiAdapter::OrvoOrvoAccountApiAdapter()
    : AbstractApiAdapter("Orvanto.Framework.Services.OrvoOrvoAccountApiAdapter",
                         {ServiceModuleName, OrvoAccountRequest::SdkVersion, "", ServiceUrls("account")},
                         MakeRef<EngineWebRequestHttpAdapter>(MakeRef<RoutineController>(), HttpTimeout)) {}

void OrvoOrvoAccountApiAdapter::Register(const RegisterRequest& request, Success<RegisterResponse> success,
                                         Failure failure, bool skipValidation) {
    // The four methods differ only in message types and path. The callbacks and skipValidation go
    // through unchanged, so the caller decides whether an answer is validated.
    Post(request, "/register", success, failure, skipValidation);
}

void OrvoOrvoAccountApiAdapter::Login(const LoginRequest& request, Success<LoginResponse> success, Failure failure,
                                      bool skipValidation) {
    Post(request, "/login", success, failure, skipValidation);
}

void OrvoOrvoAccountApiAdapter::LinkGlobalAccount(const LinkGlobalAccountRequest& request,
                                                  Success<LinkGlobalAccountResponse> success, Failure failure,
                                                  bool skipValidation) {
    Post(request, "/link/global", success, failure, skipValidation);
}

void OrvoOrvoAccountApiAdapter::LinkLocalAuthIds(const LinkLocalAuthIdsRequest& request,
                                                 Success<LinkLocalAuthIdsResponse> success, Failure failure,
                                                 bool skipValidation) {
    Post(request, "/link/local", success, failure, skipValidation);
}

}  // namespace brinehold
