/*
 * Asks the experiment service for assignments through coroutines, without the framework's adapter.
 * FetchAssignments gathers client attributes and the cross-game id, and GetAssignments builds,
 * signs and posts the request and reads the answer. FetchHxid and Post turn callback interfaces
 * into tasks that can be awaited. Transport and JSON failures come back in the error field of the
 * AssignmentsResponse, and a missing id does not stop the request.
 */
#include "accounts/experiments/VeskService.h"

#include <regex>
#include <utility>

#include "accounts/experiments/HalvornVeskAdapterConsts.h"
#include "accounts/hxid/IHXIDService.h"
#include "framework/game/GameServices.h"
#include "framework/http/WWWHttpAdapter.h"
#include "framework/scene/RoutineController.h"
#include "framework/utilities/DateTimeUtils.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Lists.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/json/Json.h"

namespace brinehold {

namespace {

namespace Api = HalvornVeskAdapterConsts::Api;

// The callbacks hold copies of the completion source, which complete the one task returned here,
// if need be after this function has returned. A failed lookup gives nullopt rather than an error.
Task<std::optional<std::string>> FetchHxid() {
    const TaskCompletionSource<std::optional<std::string>> fetchHxidTask;
    GameServices::HXIDService()->GetHXID([fetchHxidTask](const std::string& id) { fetchHxidTask.SetResult(id); },
                                         [fetchHxidTask] { fetchHxidTask.SetResult(std::nullopt); });
    return fetchHxidTask.GetTask();
}

Task<ResponseData> Post(IHttpAdapter& transport, const std::string& body, const HttpHeaderMap& headers) {
    const TaskCompletionSource<ResponseData> answer;
    transport.Post(
        Api::ApiUrl(Api::AssignmentMethods), body, [answer](const ResponseData& data) { answer.SetResult(data); },
        /*includeHttpHeadersInCallback=*/false, headers);
    return answer.GetTask();
}

// A transport error or an empty body is settled before parsing, so FromJson sees only a body that
// arrived without error.
VeskService::AssignmentsResponse ReadAnswer(const ResponseData& answer) {
    if (answer.ErrorType != HttpError::None || answer.Body.empty()) {
        return {.error = answer.ErrorMessage.empty() ? "The answer is empty" : answer.ErrorMessage};
    }
    try {
        return FromJson<VeskService::AssignmentsResponse>(answer.Body, "assignments");
    } catch (const JsonError& error) {
        return {.error = error.what()};
    }
}

}  // namespace

Task<VeskService::AssignmentsResponse> VeskService::FetchAssignments(std::vector<std::string> explicitExperiments) {
    VariantMap attributes;
    attributes["request.client.appversion"] = BuildInfo::Version();
    attributes["request.custom.platform"] = GetPlatform();
    attributes["request.custom.osversion"] = GetOSVersion();

    const Task<std::optional<std::string>> lookup = FetchHxid();
    const std::optional<std::string> hxid = co_await lookup;
    const Task<AssignmentsResponse> call =
        GetAssignments(hxid, explicitExperiments, attributes, GetEnvironment(), /*includeGameWideExperiments=*/true);
    co_return co_await call;
}

// The parameters are taken by value so that they live in the coroutine's frame across the
// co_await.
Task<VeskService::AssignmentsResponse> VeskService::GetAssignments(std::optional<std::string> hxid,
                                                                   Experiments experiments, VariantMap attributes,
                                                                   VeskEnvironment environment,
                                                                   bool includeGameWideExperiments) {
    VeskGetAssignmentsRequest request(Settings::Get(HALVORN_APP_ID), GetEnvironmentString(environment),
                                      HalvornCRMConstants::Api::HalvornClientId, hxid);
    request.attributes = std::move(attributes);
    request.includeGamewideExperiments = includeGameWideExperiments;
    // Without experiments, assignments stays unset, which differs from an empty list. Otherwise
    // "a" and "b" become {"experiment": "a"} and {"experiment": "b"}.
    if (experiments) {
        request.assignments = Lists::Select(*experiments, [](const std::string& name) {
            return VariantMap{{"experiment", name}};
        });
    }

    // Post receives only a reference, so this local keeps the transport alive until the answer is
    // in.
    const auto transport = MakeRef<WWWHttpAdapter>(MakeRef<RoutineController>(), Api::HttpTimeout);
    const Task<ResponseData> call = Post(*transport, ToJson(request), MakeHeaders(hxid));
    const ResponseData answer = co_await call;
    co_return ReadAnswer(answer);
}

std::string VeskService::GetOSVersion() {
    std::smatch match;
    // Takes the first run of numbers joined by dots: "iOS 17.4.1" gives "17.4.1". A lone number
    // such as "14" does not match, and str() of a failed match is empty.
    std::regex_search(Device::Facts().operatingSystem, match, std::regex("([0-9]+([.][0-9]+)+)"));
    return match.str();
}

std::string VeskService::GetEnvironmentString(VeskEnvironment environment) {
    switch (environment) {
        case VeskEnvironment::Development:
            return Api::EnvironmentDevelopment;
        case VeskEnvironment::Staging:
            return Api::EnvironmentStaging;
        // An unset environment counts as production.
        case VeskEnvironment::Unset:
        case VeskEnvironment::Production:
            return Api::EnvironmentProduction;
    }
    return {};
}

HttpHeaderMap VeskService::MakeHeaders(const std::optional<std::string>& hxid) {
    // Joined as in Api::GetSecret, but read from the settings instead of the context.
    const std::string key = Settings::Get(HALVORN_SECRET) + "|" + Settings::Get(HALVORN_SEED);
    const std::int64_t expiry = DateTimeExtensions::ToUnixTime(Time::LocalNow().AddHours(Api::SignatureHours));
    // Without an id the signed message has an empty player field, as in "orvo||a1|1700000000".
    HttpHeaderMap headers = Api::SignedHeaders(hxid.value_or(""), Settings::Get(HALVORN_APP_ID), key, expiry);
    headers["x-vesk-source"] = "vesk_service_bh";
    return headers;
}

}  // namespace brinehold
