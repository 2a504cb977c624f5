#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/rest/RestBaseRequest.h"
#include "framework/rest/RestBaseResponse.h"
#include "platform/json/JsonValue.h"

namespace brinehold {

/// What every request to the compliance API holds.
struct ComplianceRequest : RestBaseRequest {
    /// The English name of the system's language.
    std::optional<std::string> language;

    REST_RECORD(ComplianceRequest, RestBaseRequest, language);
};

using AcceptToSRequest = ComplianceRequest;
using GetLastAmendedLegalRequest = ComplianceRequest;

struct CCPAStatusRequest : ComplianceRequest {
    /// A place for the cross-game player id, which the game leaves empty.
    std::optional<std::string> hxid;

    REST_RECORD(CCPAStatusRequest, ComplianceRequest, hxid);
};

struct ConsentRequest : ComplianceRequest {
    std::string locale;
    std::optional<std::string> hxid;

    REST_RECORD(ConsentRequest, ComplianceRequest, locale, hxid);
};

using AcceptConsentRequest = ConsentRequest;
using DenyConsentRequest = ConsentRequest;

struct CCPAStatusAdjustRequest : ComplianceRequest {
    std::optional<std::string> idfa;
    std::optional<std::string> idfv;

    REST_RECORD(CCPAStatusAdjustRequest, ComplianceRequest, idfa, idfv);
};

struct EmailRequest : ComplianceRequest {
    std::optional<std::string> email;

    REST_RECORD(EmailRequest, ComplianceRequest, email);
};

using ShowPersonalDataRequestRequest = EmailRequest;
using GetUserDataRequest = EmailRequest;

struct VerifyEmailForShowPersonalDataRequest : EmailRequest {
    std::string emailVerificationCode;

    REST_RECORD(VerifyEmailForShowPersonalDataRequest, EmailRequest, emailVerificationCode);
};

struct DeletePersonalDataRequestRequest : ComplianceRequest {
    std::string locale;
    bool toSStatus = false;
    /// Absent for a player who never answered.
    std::optional<bool> gdprStatus;
    std::optional<std::string> hxid;

    REST_RECORD(DeletePersonalDataRequestRequest, ComplianceRequest, locale, (toSStatus, "tosStatus"), gdprStatus,
                hxid);
};

/// The answer to every call but one. It echoes who asked, and may add what the service knows about them.
struct UserDataResponse : RestBaseResponse {
    bool Validate() const override;
    std::string CreateValidationString(const std::string& sharedSecret) const override;

    JsonValue userdata;

    REST_RECORD(UserDataResponse, RestBaseResponse, userdata);
};

using AcceptToSResponse = UserDataResponse;
using AcceptConsentResponse = UserDataResponse;
using DenyConsentResponse = UserDataResponse;
using ShowPersonalDataRequestResponse = UserDataResponse;
using GetUserDataResponse = UserDataResponse;

struct GetLastAmendedLegalResponse : RestBaseResponse {
    std::string CreateValidationString(const std::string& sharedSecret) const override {
        return SignedText(sharedSecret, version);
    }

    /// When the legal texts last changed, in Unix seconds.
    std::string version;

    REST_RECORD(GetLastAmendedLegalResponse, RestBaseResponse, version);
};

}  // namespace brinehold
