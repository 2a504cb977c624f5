/*
 * Defines what is sent to the moderation service and what comes back. Requests build on one
 * another: the base carries the user id and SDK version, a report adds reason and language, and
 * the concrete report adds its target. Validate runs along the same chain, each level calling its
 * base before checking its own field. Responses come in three shapes, for reports, states and
 * acknowledgements, and aliases at the end give user, group and message calls their own names for
 * them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "accounts/moderation/QuaylithServiceConsts.h"
#include "framework/rest/RestBaseRequest.h"
#include "framework/rest/RestBaseResponse.h"
#include "platform/core/Variant.h"

namespace brinehold {

/// What every request to the moderation service starts from.
struct QuaylithRequest : RestBaseRequest {
    // The user id is that of the player making the request, not of the one being reported.
    explicit QuaylithRequest(std::string userId)
        : RestBaseRequest(std::move(userId), QuaylithServiceConsts::SdkVersion) {}
};

struct ReportRequest : QuaylithRequest {
    /// Without a language, the report is taken to be in the device's.
    ReportRequest(std::string userId, const ReportReason& reason, const std::string& language);

    // Just the reason's id is required; its text and the language may be empty without failing the
    // check.
    bool Validate() const override { return QuaylithRequest::Validate() && !reportingReasonId.empty(); }

    std::string reportingReasonId;
    std::string reportingReason;
    std::string language;

    REST_RECORD(ReportRequest, RestBaseRequest, reportingReasonId, reportingReason, language);
};

// The inherited constructor does not take the reported id, so it has to be set afterwards. Until
// then Validate returns false.
struct ReportUserRequest : ReportRequest {
    using ReportRequest::ReportRequest;

    bool Validate() const override { return ReportRequest::Validate() && !reportedUserId.empty(); }

    std::string reportedUserId;

    REST_RECORD(ReportUserRequest, ReportRequest, reportedUserId);
};

struct ReportGroupRequest : ReportRequest {
    using ReportRequest::ReportRequest;

    bool Validate() const override { return ReportRequest::Validate() && !reportedGroupId.empty(); }

    std::string reportedGroupId;

    REST_RECORD(ReportGroupRequest, ReportRequest, reportedGroupId);
};

struct ReportMessageRequest : ReportRequest {
    using ReportRequest::ReportRequest;

    bool Validate() const override { return ReportRequest::Validate() && !reportedMessageId.empty(); }

    std::string reportedMessageId;
    // Not covered by Validate, so a message report without a group still passes.
    std::string groupId;
    VariantMap payload;

    REST_RECORD(ReportMessageRequest, ReportRequest, reportedMessageId, groupId, payload);
};

struct UserStateRequest : QuaylithRequest {
    using QuaylithRequest::QuaylithRequest;

    VariantMap payload;

    REST_RECORD(UserStateRequest, RestBaseRequest, payload);
};

// Adds no check of its own, so an empty group id is not caught by Validate here.
struct GroupStateRequest : QuaylithRequest {
    using QuaylithRequest::QuaylithRequest;

    std::string groupId;

    REST_RECORD(GroupStateRequest, RestBaseRequest, groupId);
};

struct GroupInformedRequest : QuaylithRequest {
    using QuaylithRequest::QuaylithRequest;

    // The tag is what ties the acknowledgement to an incident, so a request without one is
    // invalid.
    bool Validate() const override { return QuaylithRequest::Validate() && !incidentTag.empty(); }

    std::string incidentTag;

    REST_RECORD(GroupInformedRequest, RestBaseRequest, incidentTag);
};

struct UserInformedRequest : QuaylithRequest {
    using QuaylithRequest::QuaylithRequest;

    bool Validate() const override { return QuaylithRequest::Validate() && !incidentTag.empty(); }

    std::string incidentTag;
    VariantMap payload;

    REST_RECORD(UserInformedRequest, RestBaseRequest, incidentTag, payload);
};

// Carries no fields beyond the base response: that the success handler runs is all a reporter
// learns.
struct ReportResponse : RestBaseResponse {
    std::string CreateValidationString(const std::string& sharedSecret) const override {
        return SignedText(sharedSecret, responseTimestamp);
    }

    REST_RECORD(ReportResponse, RestBaseResponse);
};

struct StateResponse : RestBaseResponse {
    bool Validate() const override { return RestBaseResponse::Validate() && !state.empty(); }

    // The state goes into the signed text after the timestamp; the arguments' order is part of the
    // result.
    std::string CreateValidationString(const std::string& sharedSecret) const override {
        return SignedText(sharedSecret, responseTimestamp, state);
    }

    std::string state;
    // Empty when the answer names no expiry, which keeps that case apart from a timestamp of zero.
    std::optional<std::int64_t> expireTimeStamp;
    std::string reasonId;
    std::string incidentTag;
    bool isInformed = false;

    // The pair gives expireTimeStamp a different spelling in the record, "expireTimestamp".
    // Renaming the member must leave the quoted name alone.
    REST_RECORD(StateResponse, RestBaseResponse, state, (expireTimeStamp, "expireTimestamp"), reasonId, incidentTag,
                isInformed);
};

// Brings the states before and after the acknowledgement but no reason id, so the service carries
// the reason over from the state it holds.
struct InformedResponse : RestBaseResponse {
    bool Validate() const override { return RestBaseResponse::Validate() && !newState.empty(); }

    std::string CreateValidationString(const std::string& sharedSecret) const override {
        return SignedText(sharedSecret, responseTimestamp);
    }

    std::string incidentTag;
    std::string previousState;
    std::string newState;
    std::optional<std::int64_t> expireTimeStamp;

    REST_RECORD(InformedResponse, RestBaseResponse, incidentTag, previousState, newState,
                (expireTimeStamp, "expireTimestamp"));
};

using ReportUserResponse = ReportResponse;
using ReportGroupResponse = ReportResponse;
using ReportMessageResponse = ReportResponse;
using UserStateResponse = StateResponse;
using GroupStateResponse = StateResponse;
using UserInformedResponse = InformedResponse;
using GroupInformedResponse = InformedResponse;

}  // namespace brinehold
