/*
 * Gets the id that the parent company's server assigns to this installation and stores it on the
 * device. `GetHXID` answers from storage when it can; otherwise it posts the user id, and
 * `TakeIdFrom` reads the reply, stores the id and tracks the link. `Awake` has to run first,
 * because it creates the HTTP adapter.
 */
#include "accounts/hxid/HXIDService.h"

#include <vector>

#include "accounts/user/IUserService.h"
#include "analytics/service/IAnalyticsService.h"
#include "framework/http/EngineWebRequestHttpAdapter.h"
#include "framework/logging/Logger.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/scene/RoutineController.h"
#include "platform/core/Reports.h"
#include "platform/device/Settings.h"
#include "platform/json/Json.h"

namespace brinehold {

using namespace HXIDConstants;

namespace {

struct HXIDRequestData {
    int fromNetwork = NetworkIdOrvanto;
    std::vector<std::string> userIds;

    JSON_RECORD(HXIDRequestData, fromNetwork, (userIds, "uids"));
};

std::string ApiUrl() {
    return Settings::Get("halvorn.url") + "/hxids/map";
}

}  // namespace

void HXIDService::Awake() {
    httpAdapter = MakeRef<EngineWebRequestHttpAdapter>(MakeRef<RoutineController>(), HttpTimeout);
}

void HXIDService::GetHXID(Action<const std::string&> successCallback, Action<> errorCallback) {
    // This path runs the callback before returning, without a request. An empty stored string
    // means that no id is known yet.
    if (const std::string id = StoredId(); !id.empty()) {
        Invoke(successCallback, id);
        return;
    }
    const auto answered = [=, this](const ResponseData& answer) {
        if (answer.ErrorType != HttpError::None) {
            logger->Warn("Request error: {0} Payload : {1}", answer.ErrorType, answer.Body);
            Invoke(errorCallback);
        } else if (TakeIdFrom(answer.Body)) {
            Invoke(successCallback, StoredId());
        } else {
            Invoke(errorCallback);
        }
    };
    httpAdapter->Post(ApiUrl(), ToJson(HXIDRequestData{.userIds = {userService->GetUserId()}}), answered,
                      /*includeHttpHeadersInCallback=*/false, {{"Content-Type", "application/json"}});
}

std::string HXIDService::StoredId() const {
    return persistenceService->GetString(PersistencyHxidKey);
}

bool HXIDService::TakeIdFrom(const std::string& body) {
    const JsonValue answer = JsonValue::TryParse(body).value_or(JsonValue());
    // The reply is keyed by user id, then by network number as text: for user "abc",
    // `{"abc":{"18":"x1"}}` gives "x1". A body that is not JSON is replaced by a default value,
    // which holds no id.
    const JsonValue& mapped = answer.Get(userService->GetUserId()).Get(ToText(NetworkIdHalvorn));
    // An empty id would be stored as no id at all, and the caller would go on without one while told it has one.
    const std::string id = mapped.IsString() || mapped.IsNumber() ? mapped.ToString() : "";
    if (id.empty()) {
        return false;
    }
    hxid = id;
    // Stored before the event is tracked, so a failure in tracking cannot lose the id. `GetHXID`
    // reads it back from storage right after this returns true.
    persistenceService->SetString(PersistencyHxidKey, hxid, /*flush=*/true);
    // Tracking throws while the game is in the background, and the start is waiting for this answer.
    Guarded([&] {
        analyticsService->TrackEvent(
            Analytics::EventNameLinkId,
            {{Analytics::EventDataKeyType, Analytics::EventDataValueType}, {Analytics::EventDataKeyLinkedId, hxid}});
    });
    return true;
}

}  // namespace brinehold
