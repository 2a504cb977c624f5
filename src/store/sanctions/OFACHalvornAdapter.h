#pragma once

#include <string>

#include "framework/rest/AbstractApiAdapter.h"
#include "framework/rest/RestBaseRequest.h"
#include "framework/rest/RestBaseResponse.h"
#include "framework/rest/RestConsts.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"

namespace brinehold {

/// Only carries the address to check; nothing of it is sent as a body.
struct CheckIpRequest : RestBaseRequest {
    std::string Ip;

    REST_RECORD(CheckIpRequest, RestBaseRequest, Ip);
};

/// What the payments risk service answers.
struct HalvornOFACResponse : RestBaseResponse {
    std::string CreateValidationString(const std::string&) const override { return ""; }

    bool success = false;
    std::string probCb;
    std::string action;
    std::string reason;
    std::string error;

    REST_RECORD(HalvornOFACResponse, RestBaseResponse, success, (probCb, "prob_cb"), action, reason, error);
};

/// The risk service's verdict on an address, as the sanctions check reads it.
struct CheckIpResponse : RestBaseResponse {
    /// The verdict that stands for every failure: let the purchase go on, and do not count it as an answer.
    static Ref<CheckIpResponse> Error(const std::string& detail);

    bool Validate() const override { return RestBaseResponse::Validate() && !Action.empty(); }
    std::string CreateValidationString(const std::string&) const override { return ""; }
    /// Whether the action is one that the risk service really gives; such an answer may be reused for a while.
    bool IsActionValid() const;

    bool ResponseStatus = false;
    std::string Action;
    std::string Reason;
    std::string Detail;

    REST_RECORD(CheckIpResponse, RestBaseResponse, ResponseStatus, Action, Reason, Detail);
};

class IOFACHalvornAdapter {
public:
    virtual ~IOFACHalvornAdapter() = default;

    virtual void CheckIp(const CheckIpRequest& request, Action<Ref<CheckIpResponse>> successHandler,
                         RestConsts::InternalErrorHandler errorResponseHandler) = 0;
};

/// The client of the payments risk service. Each request carries the address in a message signed with a key that the
/// service and the game share.
class OFACHalvornAdapter : public AbstractApiAdapter, public IOFACHalvornAdapter {
public:
    OFACHalvornAdapter();

    /// The message that names the address, and its signature, both in URL-safe Base64.
    static std::string Message(const std::string& ip);
    static std::string Signature(const std::string& message, const std::string& sharedSecret);

    void CheckIp(const CheckIpRequest& request, Action<Ref<CheckIpResponse>> successHandler,
                 RestConsts::InternalErrorHandler errorResponseHandler) override;
};

}  // namespace brinehold
