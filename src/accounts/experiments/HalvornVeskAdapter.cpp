/*
 * Posts assignment requests to the experiment service and sorts each answer into a success or an
 * error. GetAssignments completes the request with identity and environment, signs it and posts
 * it; the callback reads the body and picks one of the two handlers, passing the caller's id back.
 * Whatever is not a readable success goes through ErrorOf, so the error handler gets a
 * VeskErrorResponse whether or not the server sent one.
 */
#include "accounts/experiments/HalvornVeskAdapter.h"

#include <optional>
#include <utility>

#include "framework/http/EngineWebRequestHttpAdapter.h"
#include "framework/logging/Logger.h"
#include "framework/rest/RestConsts.h"
#include "framework/rest/RestUtils.h"
#include "framework/scene/RoutineController.h"
#include "framework/utilities/DateTimeUtils.h"
#include "platform/json/Json.h"

namespace brinehold {

using namespace HalvornVeskAdapterConsts;

namespace {

constexpr char TypeName[] = "Orvanto.Framework.Services.HalvornVeskAdapter";
constexpr char CallName[] = "get-assignments";

// Turns a JsonError into an empty result, so callers choose a fallback without handling
// exceptions.
template <class Response>
std::optional<Response> TryRead(const std::string& text) {
    try {
        return FromJson<std::optional<Response>>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

VeskErrorResponse ErrorOf(const ResponseData& answer) {
    const auto generic = [](const std::string& message) {
        return VeskErrorResponse{{}, RestConsts::RemoteCoreErrorCodes::Unknown, message};
    };
    // Without a transport error, the only way here is a body that GetAssignments could not read,
    // hence the invalid JSON.
    if (answer.ErrorType == HttpError::None) {
        return generic(RequestRejectReason::InvalidJson);
    }
    if (answer.ErrorMessage.empty()) {
        return generic(RequestRejectReason::Unknown);
    }
    // The server's own error is looked for as JSON in ErrorMessage; if that cannot be read, the
    // raw body becomes the message.
    return TryRead<VeskErrorResponse>(answer.ErrorMessage).value_or(generic(answer.Body));
}

}  // namespace

// Only "production" passes IsValidEnvironmentName, so an override of "development" yields the
// default, which is "production" too.
HalvornVeskAdapter::HalvornVeskAdapter(std::string appId, std::string clientId, const std::string& environmentOverride,
                                       float timeoutSeconds)
    : appId(std::move(appId)),
      clientId(std::move(clientId)),
      environment(HalvornVeskUtils::IsValidEnvironmentName(environmentOverride)
                      ? environmentOverride
                      : HalvornVeskUtils::GetDefaultEnvironment()),
      logger(Logger::Factory::Create(TypeName)),
      httpAdapter(MakeRef<EngineWebRequestHttpAdapter>(MakeRef<RoutineController>(), timeoutSeconds)) {}

void HalvornVeskAdapter::GetAssignments(const std::string& id, const std::string& hxid,
                                        VeskGetAssignmentsRequest request, SuccessHandler successHandler,
                                        ErrorHandler errorHandler) {
    // Overwrites whatever the caller put in these fields. The headers are signed for the same hxid
    // and appId, so body and signature name the same player and application.
    request.appId = appId;
    request.clientId = clientId;
    request.environment = environment;
    request.playerId = hxid;
    request.halvornId = hxid;

    const std::string url = Api::ApiUrl(Api::AssignmentMethods);
    const std::string body = ToJson(request);
    // SignatureHours is 24, so each post carries a signature that lapses a day later.
    const std::int64_t expiry = DateTimeExtensions::ToEpochSeconds(Time::LocalNow().AddHours(Api::SignatureHours));
    const auto answered = [=, this](const ResponseData& answer) {
        logger->Info("{0}", RestUtils::CreateResponseLogString(TypeName, CallName, url, answer.Body, answer.ErrorType,
                                                               answer.ErrorMessage));
        const auto response =
            answer.ErrorType == HttpError::None ? TryRead<VeskGetAssignmentsResponse>(answer.Body) : std::nullopt;
        if (response) {
            Invoke(successHandler, id, *response, answer.Body);
        } else {
            Invoke(errorHandler, id, ErrorOf(answer), answer.ErrorMessage);
        }
    };
    logger->Info("{0}", RestUtils::CreateCallLogString(TypeName, "POST", CallName, url, body, "0"));
    httpAdapter->Post(url, body, answered, /*includeHttpHeadersInCallback=*/false,
                      Api::SignedHeaders(hxid, appId, Api::GetSecret(), expiry));
}

}  // namespace brinehold
