#pragma once

#include <string>

#include "backend/Peer.h"
#include "backend/rest/RestService.h"
#include "platform/device/Sqlite.h"

namespace brinehold::backend {

/// Holds promo codes, which each player can redeem once, and gifts, which wait until the player confirms them. It
/// starts with none of either, and gives every player the same attributes and segments.
class CrmPeer : public Peer {
public:
    explicit CrmPeer(Backend& backend);

    void AddCode(const std::string& code, const std::string& product, int amount);
    void AddGift(const std::string& user, const std::string& product, int amount);

    JsonValue attributes = JsonValue::Object();
    JsonValue segments = JsonValue::Array();

private:
    Response RedeemCode(const RestCall& call);
    Response WaitingGifts(const RestCall& call);
    Response ConfirmGifts(const RestCall& call);

    Sqlite::Connection& database;
};

}  // namespace brinehold::backend
