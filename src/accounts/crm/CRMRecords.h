#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/Format.h"
#include "platform/core/Ref.h"
#include "platform/core/Variant.h"
#include "platform/json/JsonRecord.h"

namespace brinehold {

/// What a promo code was worth.
struct RedeemedCodeData {
    bool Validate() const {
        return !code.empty() && !product.empty() && !appId.empty() && !platform.empty() && amount > 0;
    }

    std::string code;
    int amount = 0;
    std::string product;
    std::string appId;
    std::string platform;

    JSON_RECORD(RedeemedCodeData, (code, "value"), amount, product, appId, platform);
};

NAMED_ENUM(RedeemNotifyType, Auto = 0, Manual = 1);

struct CRMRedeemPayloadData {
    std::string ToString() const { return Format("id: {0}, amount: {1}, target: {2}", id, amount, target); }

    std::string id;
    int amount = 0;
    std::string target;

    JSON_RECORD(CRMRedeemPayloadData, id, amount, target);
};

/// A gift that the CRM service holds for the player.
struct RedeemGiftData {
    bool Validate() const { return !id.empty() && !product.empty() && !status.empty() && amount > 0; }

    std::string id;
    int amount = 0;
    std::string product;
    /// One of `CRMServiceConsts::Api::RedeemGiftStatus`.
    std::string status;
    RedeemNotifyType redeemNotifyType = RedeemNotifyType::Auto;
    std::vector<CRMRedeemPayloadData> payloads;

    JSON_RECORD(RedeemGiftData, id, amount, product, status, (redeemNotifyType, "redeemNotifType"),
                (payloads, "payload"));
};

/// Grants the promo codes of one product.
class ICRMServiceRedeemCode {
public:
    virtual ~ICRMServiceRedeemCode() = default;

    virtual std::string GetProductType() const = 0;
    virtual bool CompleteRedeem(const RedeemedCodeData& redeemedCodeData) = 0;
};

/// Grants gifts.
class ICRMServiceRedeemGift {
public:
    virtual ~ICRMServiceRedeemGift() = default;

    virtual bool CompleteRedeem(const std::vector<RedeemGiftData>& redeemedGifts) = 0;
};

/// By product type.
using CRMRedeemCodeHandlers = std::map<std::string, Ref<ICRMServiceRedeemCode>>;
/// By the name of the attribute whose present value each gives.
using CRMPayloadProducers = OrderedMap<std::string, std::function<Variant()>>;

}  // namespace brinehold
