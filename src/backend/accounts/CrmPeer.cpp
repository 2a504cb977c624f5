/*
 * Redeems promo codes, hands out gifts and reports player attributes and segments. Codes,
 * redemptions and gifts live in the database, while attributes and segments are plain members,
 * read anew on each call, so a change shows in the next answer. A gift is listed by `WaitingGifts`
 * until `ConfirmGifts` deletes it, so a player whose answer got lost can simply ask again.
 */
#include "backend/accounts/CrmPeer.h"

#include <cstdint>

#include "backend/Backend.h"
#include "platform/core/Guid.h"

namespace brinehold::backend {

namespace {

const PeerRegistration<CrmPeer> Registration;

// The signed value is the number of entries as text, so a list of two gifts signs "2".
Response SignedByCount(const RestCall& call, const std::string& member, const JsonValue& collection) {
    return call.Signed(JsonValue::Object({{member, collection}}), {std::to_string(collection.Size())});
}

}  // namespace

CrmPeer::CrmPeer(Backend& backend) : database(backend.database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS crm_codes (code TEXT PRIMARY KEY, product TEXT, amount INTEGER);
        CREATE TABLE IF NOT EXISTS crm_redemptions (code TEXT, user TEXT, PRIMARY KEY (code, user));
        CREATE TABLE IF NOT EXISTS crm_gifts (id TEXT PRIMARY KEY, user TEXT, product TEXT, amount INTEGER);
    )");

    const RestService service(backend, "/crm/v1", backend.settings.Get("crm.secret"));
    service.Post("/redeem/code", [this](const RestCall& call) { return RedeemCode(call); });
    service.Post("/redeem/gift", [this](const RestCall& call) { return WaitingGifts(call); });
    service.Post("/redeem/gift/status", [this](const RestCall& call) { return ConfirmGifts(call); });
    service.Post("/user-attributes", [this](const RestCall& call) { return SignedByCount(call, "data", attributes); });
    service.Post("/user-segmentation/segments",
                 [this](const RestCall& call) { return SignedByCount(call, "userSegments", segments); });
}

// Adding a code again replaces its product and amount but leaves its redemptions, so players who
// have used it stay barred from it.
void CrmPeer::AddCode(const std::string& code, const std::string& product, int amount) {
    database.Run("INSERT OR REPLACE INTO crm_codes VALUES (?, ?, ?)", {code, product, std::int64_t{amount}});
}

void CrmPeer::AddGift(const std::string& user, const std::string& product, int amount) {
    // A fresh id for each gift lets the same product be given twice to one player as two separate
    // gifts.
    database.Run("INSERT INTO crm_gifts VALUES (?, ?, ?, ?)",
                 {Guid::NewGuid().ToString(), user, product, std::int64_t{amount}});
}

Response CrmPeer::RedeemCode(const RestCall& call) {
    const std::string code = call.Require("value");
    Sqlite::Statement row = database.Prepare("SELECT product, amount FROM crm_codes WHERE code = ?", {code});
    // An unknown code is refused before a redemption is written, so a code added later is still
    // unused by everyone who tried it early.
    if (!row.Step()) {
        throw RestRefusal(RestErrorCode::NotFound, "There is no such code", Status::NotFound);
    }
    // One statement both checks and records the redemption: the primary key of code and user makes
    // a second insert change 0 rows, which means that this player has had the code.
    if (database.Run("INSERT OR IGNORE INTO crm_redemptions VALUES (?, ?)", {code, call.Require("userId")}) == 0) {
        throw RestRefusal(RestErrorCode::DuplicateData, "The code has been redeemed already", Status::Conflict);
    }
    const std::string product = row.Text(0);
    const std::int64_t amount = row.Integer(1);
    const std::string appId = call.Require("appId");
    const std::string platform = call.Require("platform");
    const JsonValue redeemed = JsonValue::Object(
        {{"value", code}, {"amount", amount}, {"product", product}, {"appId", appId}, {"platform", platform}});
    // The signed values follow the alphabetical order of their member names (amount, appId,
    // platform, product, value), not the order in the JSON above.
    return call.Signed(JsonValue::Object({{"code", redeemed}}),
                       {std::to_string(amount), appId, platform, product, code});
}

Response CrmPeer::WaitingGifts(const RestCall& call) {
    JsonValue gifts = JsonValue::Array();
    // Ordering by `rowid` lists the gifts in the order in which they were added.
    Sqlite::Statement rows = database.Prepare("SELECT id, product, amount FROM crm_gifts WHERE user = ? ORDER BY rowid",
                                              {call.Require("userId")});
    while (rows.Step()) {
        gifts.Add(JsonValue::Object(
            {{"id", rows.Text(0)}, {"product", rows.Text(1)}, {"amount", rows.Integer(2)}, {"status", "WAITING"}}));
    }
    return SignedByCount(call, "gifts", gifts);
}

Response CrmPeer::ConfirmGifts(const RestCall& call) {
    for (const JsonValue& id : call.body.At("ids").Items()) {
        // The user must match too, so a player cannot delete another's gift. An id that is already
        // gone deletes nothing, which makes a repeated confirmation harmless, and the answer lists
        // what still waits.
        database.Run("DELETE FROM crm_gifts WHERE id = ? AND user = ?", {id.AsString(), call.Require("userId")});
    }
    return WaitingGifts(call);
}

}  // namespace brinehold::backend
