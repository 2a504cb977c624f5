/*
 * Defines what is sent to the account service and the one answer shape that comes back. Each
 * request is built from a user id, with the SDK version added by the common base, and the caller
 * fills in the other fields before posting it. The four response names are aliases of one struct,
 * so a change to it affects every call.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "accounts/account/LocalAuthId.h"
#include "framework/rest/RestBaseRequest.h"
#include "framework/rest/RestBaseResponse.h"

namespace brinehold {

/// What every request to the account service starts from.
struct OrvoAccountRequest : RestBaseRequest {
    static constexpr char SdkVersion[] = "4.1.0";

    explicit OrvoAccountRequest(std::string userId) : RestBaseRequest(std::move(userId), SdkVersion) {}
};

struct RegisterRequest : OrvoAccountRequest {
    using OrvoAccountRequest::OrvoAccountRequest;

    std::vector<LocalAuthId> localAuthIDs;

    // The record names RestBaseRequest and passes over OrvoAccountRequest, which has no data
    // members of its own. A member added there would be listed in none of these records.
    REST_RECORD(RegisterRequest, RestBaseRequest, localAuthIDs);
};

struct LoginRequest : OrvoAccountRequest {
    using OrvoAccountRequest::OrvoAccountRequest;

    std::string orvoAccountToken;

    REST_RECORD(LoginRequest, RestBaseRequest, orvoAccountToken);
};

struct LinkGlobalAccountRequest : OrvoAccountRequest {
    using OrvoAccountRequest::OrvoAccountRequest;

    std::string orvoAccountToken;
    std::string globalAuthType;
    std::string globalAuthAccountToken;

    REST_RECORD(LinkGlobalAccountRequest, RestBaseRequest, orvoAccountToken, globalAuthType, globalAuthAccountToken);
};

struct LinkLocalAuthIdsRequest : OrvoAccountRequest {
    using OrvoAccountRequest::OrvoAccountRequest;

    std::string orvoAccountToken;
    std::vector<LocalAuthId> localAuthIDs;

    REST_RECORD(LinkLocalAuthIdsRequest, RestBaseRequest, orvoAccountToken, localAuthIDs);
};

/// Every call is answered with a fresh token.
struct OrvoAccountResponse : RestBaseResponse {
    // Only the timestamp and the token enter the signed text, so a new response field is not
    // covered unless it is added here.
    std::string CreateValidationString(const std::string& sharedSecret) const override {
        return SignedText(sharedSecret, responseTimestamp, orvoAccountToken);
    }

    std::string orvoAccountToken;

    REST_RECORD(OrvoAccountResponse, RestBaseResponse, orvoAccountToken);
};

using RegisterResponse = OrvoAccountResponse;
using LoginResponse = OrvoAccountResponse;
using LinkGlobalAccountResponse = OrvoAccountResponse;
using LinkLocalAuthIdsResponse = OrvoAccountResponse;

}  // namespace brinehold
