/*
 * Shapes the JSON exchanged with the experiment service. A request carries the sender's identity
 * from VeskBaseRequest plus attributes and the experiments asked about. The answer is a list of
 * entries, each with its own variant, variables or error, so one answer can mix successes and
 * failures. The JSON_RECORD lines name the fields that take part, and a pair such as (halvornId,
 * "hxid") gives a field a different name in the JSON.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Who asks the parent company's offer and experiment service.
struct VeskBaseRequest {
    // Leaves the identity blank for HalvornVeskAdapter::GetAssignments to fill in.
    VeskBaseRequest() = default;
    /// Only this constructor stamps the request with a key and the time.
    VeskBaseRequest(std::string appId, std::string environment, std::string clientId,
                    const std::optional<std::string>& hxid);

    std::string appId;
    std::string environment;
    std::string clientId;
    /// Both are the cross-game id.
    std::optional<std::string> playerId;
    std::optional<std::string> halvornId;
    std::string requestKey;
    std::int64_t requestTimestamp = 0;

    JSON_RECORD(VeskBaseRequest, appId, environment, clientId, playerId, (halvornId, "hxid"));
};

struct VeskGetAssignmentsRequest : VeskBaseRequest {
    using VeskBaseRequest::VeskBaseRequest;

    VariantMap attributes;
    /// Each is {"experiment": name}.
    std::optional<std::vector<VariantMap>> assignments;
    bool includeGamewideExperiments = false;

    JSON_DERIVED_RECORD(VeskGetAssignmentsRequest, VeskBaseRequest, attributes, assignments,
                        includeGamewideExperiments);
};

struct VeskAssignmentsError {
    std::string code;
    std::string message;

    JSON_RECORD(VeskAssignmentsError, code, message);
};

// What a variant brings with it. The offer service turns all of it into a CRMOffer, while the
// assignment service passes on only id and data.
struct VeskAssignmentsVariables {
    std::string id;
    std::string bundleId;
    std::string name;
    std::string description;
    int price = 0;
    float savings = 0;
    /// In seconds.
    std::uint32_t duration = 0;
    std::string items;
    std::string imageLink;
    std::string currency;
    std::string offerType;
    bool isOneTime = false;
    std::string data;

    JSON_RECORD(VeskAssignmentsVariables, id, (bundleId, "bundle_id"), name, description, price, savings, duration,
                items, (imageLink, "image_link"), currency, (offerType, "offer_type"), (isOneTime, "is_one_time"),
                data);
};

/// The player's place in one experiment.
struct VeskAssignmentsData {
    std::string experiment;
    std::string variant;
    // May be absent even with a variant; both services then fall back to a default-constructed
    // one.
    std::optional<VeskAssignmentsVariables> variables;
    std::string payLoad;
    std::optional<VeskAssignmentsError> error;

    JSON_RECORD(VeskAssignmentsData, experiment, variant, variables, (payLoad, "eventPayload"), error);
};

struct VeskBaseResponse {};

struct VeskGetAssignmentsResponse : VeskBaseResponse {
    std::vector<VeskAssignmentsData> data;

    JSON_RECORD(VeskGetAssignmentsResponse, data);
};

// Also made up by the adapter when the server sent no readable error; errorMessage then holds a
// reject reason or the raw body.
struct VeskErrorResponse : VeskBaseResponse {
    int errorCode = 0;
    std::string errorMessage;

    JSON_RECORD(VeskErrorResponse, errorCode, errorMessage);
};

}  // namespace brinehold
