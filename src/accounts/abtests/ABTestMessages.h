/*
 * Defines the bodies sent to the A/B test service and the answers read from it. Requests share a
 * user id, the SDK version and a test key kept out of the body; answers share a local timestamp
 * and a generated key. ABTestService fills the requests, passes them to its API adapter and
 * receives the answers in callbacks.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "accounts/abtests/ABTestInstanceData.h"
#include "accounts/abtests/ABTestServiceConsts.h"
#include "framework/rest/RestBaseRequest.h"
#include "framework/rest/RestBaseResponse.h"
#include "framework/utilities/DateTimeUtils.h"
#include "platform/core/Guid.h"

namespace brinehold {

/// What every request to the A/B test service starts from.
struct ABTestRequest : RestBaseRequest {
    explicit ABTestRequest(std::string userId) : RestBaseRequest(std::move(userId), ABTestServiceConsts::SdkVersion) {}

    /// Travels in the path, not in the body.
    std::string testKey;
};

struct ABTestRegisterRequest : ABTestRequest {
    using ABTestRequest::ABTestRequest;

    // ABTestService sets this to UserType::New on a first install and to UserType::Existing
    // otherwise.
    std::string type;

    REST_RECORD(ABTestRegisterRequest, RestBaseRequest, type);
};

struct ABTestNotifyStatusRequest : ABTestRequest {
    using ABTestRequest::ABTestRequest;

    std::string testInstanceStatus;
    // Set for a rejection and left empty for an acceptance.
    std::optional<std::string> reason;

    REST_RECORD(ABTestNotifyStatusRequest, RestBaseRequest, testInstanceStatus, reason);
};

/// The service does not sign its answers.
struct ABTestResponse : RestBaseResponse {
    // The client's clock supplies the time when the object is built, before any field is read into
    // it.
    ABTestResponse() { responseTimestamp = DateTimeUtils::GetCurrentEpochSeconds(); }

    std::string CreateValidationString(const std::string&) const override { return ""; }

    // Generated anew for each response object; none of the records below lists it as a field.
    std::string responseKey = Guid::NewGuid().ToString();
};

/// The members of the instance stand beside those of the response.
struct ABTestRegisterResponse : ABTestResponse {
    using JsonRecordType = ABTestRegisterResponse;

    TypeId RecordType() const override { return TypeId::Of<ABTestRegisterResponse>(); }
    void ListFields(JsonFieldList& list) override { VisitJsonFields(list); }

    template <class JsonFields>
    void VisitJsonFields(JsonFields& fields) {
        instance.VisitJsonFields(fields);
        RestBaseResponse::VisitJsonFields(fields);
    }

    ABTestInstanceData instance;
};

struct ABTestNotifyStatusResponse : ABTestResponse {
    std::string testKey;
    std::string testInstanceStatus;

    REST_RECORD(ABTestNotifyStatusResponse, RestBaseResponse, testKey, testInstanceStatus);
};

struct ABTestStatusResponse : ABTestResponse {
    std::string testStatus;

    REST_RECORD(ABTestStatusResponse, RestBaseResponse, testStatus);
};

}  // namespace brinehold
