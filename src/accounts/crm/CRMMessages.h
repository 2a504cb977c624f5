/*
 * Holds the requests and answers exchanged with the CRM service, as records whose members map to
 * named fields. A request starts from the player's id and the SDK version and gets its own fields
 * before it is posted. An answer checks its content in `Validate` where it needs more than the
 * base check, and builds in `CreateValidationString` the text that its signature covers.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "accounts/crm/CRMRecords.h"
#include "accounts/crm/CRMServiceConsts.h"
#include "framework/rest/RestBaseRequest.h"
#include "framework/rest/RestBaseResponse.h"

namespace brinehold {

/// What every request to the CRM service starts from.
struct CRMRequest : RestBaseRequest {
    explicit CRMRequest(std::string userId) : RestBaseRequest(std::move(userId), CRMServiceConsts::SdkVersion) {}
};

using RedeemGiftRequest = CRMRequest;
using FetchUserSegmentsRequest = CRMRequest;

struct RedeemCodeRequest : CRMRequest {
    using CRMRequest::CRMRequest;

    // An empty code fails here even when the base fields are in order.
    bool Validate() const override { return CRMRequest::Validate() && !code.empty(); }

    std::string code;

    REST_RECORD(RedeemCodeRequest, RestBaseRequest, (code, "value"));
};

struct RedeemGiftValidationRequest : CRMRequest {
    using CRMRequest::CRMRequest;

    std::vector<std::string> ids;

    REST_RECORD(RedeemGiftValidationRequest, RestBaseRequest, ids);
};

struct GetUserAttributesRequest : CRMRequest {
    using CRMRequest::CRMRequest;

    VariantMap payload;

    REST_RECORD(GetUserAttributesRequest, RestBaseRequest, payload);
};

struct RedeemCodeResponse : RestBaseResponse {
    // The code must be present and complete: with all its texts filled, an amount of 1 passes and
    // 0 fails.
    bool Validate() const override { return RestBaseResponse::Validate() && redeemedCode && redeemedCode->Validate(); }

    // Dereferences `redeemedCode`, so `Validate` must have returned true first. The order of the
    // fields is part of the signed text.
    std::string CreateValidationString(const std::string& sharedSecret) const override {
        const RedeemedCodeData& code = *redeemedCode;
        return SignedText(sharedSecret, responseTimestamp, code.amount, code.appId, code.platform, code.product,
                          code.code);
    }

    Ref<RedeemedCodeData> redeemedCode;

    REST_RECORD(RedeemCodeResponse, RestBaseResponse, (redeemedCode, "code"));
};

struct RedeemGiftResponse : RestBaseResponse {
    // An absent list gives an empty text, while a list that is present but empty still gives a
    // signed text, with the count 0.
    std::string CreateValidationString(const std::string& sharedSecret) const override {
        return gifts ? SignedText(sharedSecret, responseTimestamp, gifts->size()) : "";
    }

    std::optional<std::vector<RedeemGiftData>> gifts;

    REST_RECORD(RedeemGiftResponse, RestBaseResponse, gifts);
};

struct GetUserAttributesResponse : RestBaseResponse {
    // Absent data counts as 0, so it gives the same text as an empty map.
    std::string CreateValidationString(const std::string& sharedSecret) const override {
        return SignedText(sharedSecret, responseTimestamp, data ? data->size() : 0);
    }

    std::optional<VariantMap> data;

    REST_RECORD(GetUserAttributesResponse, RestBaseResponse, data);
};

struct FetchUserSegmentsResponse : RestBaseResponse {
    std::string CreateValidationString(const std::string& sharedSecret) const override {
        return SignedText(sharedSecret, responseTimestamp, userSegments.size());
    }

    std::vector<std::string> userSegments;

    REST_RECORD(FetchUserSegmentsResponse, RestBaseResponse, userSegments);
};

}  // namespace brinehold
