/*
 * Answers signed calls about a player's consents and personal data, and serves the legal pages.
 * All calls but one run the same way: `AddApi` has the signature checked, does the call's work,
 * then answers with the player's record as it stands afterwards. The work changes that record
 * through `Note`, one member at a time. Personal data takes two calls: `SendCode` mails a code,
 * and `VerifyEmail` takes it back and mails the record.
 */
#include "backend/compliance/CompliancePeer.h"

#include <functional>

#include "backend/Backend.h"
#include "backend/rest/RestService.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"
#include "platform/device/Files.h"

namespace brinehold::backend {

namespace {

const PeerRegistration<CompliancePeer> Registration;

constexpr std::size_t CodeBytes = 4;

void RequireSignedPlayer(const RestCall& call) {
    // `AnswerWith` signs the same seven values in the same order, with the timestamp between
    // platform and sdkVersion.
    call.RequireSignature({"appId", "appVersion", "language", "platform", "requestTimestamp", "sdkVersion", "userId"});
    call.Require("userId");
}

Response AnswerWith(const RestCall& call, JsonValue userdata) {
    for (const char* member : {"appId", "appVersion", "language", "platform", "sdkVersion", "userId"}) {
        userdata.Set(member, call.body.Get(member));
    }
    const auto echo = [&](const char* member) { return call.body.Get(member).ToString(); };
    return call.SignedExactly(JsonValue::Object({{"userdata", userdata}}),
                              {echo("appId"), echo("appVersion"), echo("language"), echo("platform"),
                               ToText(call.timestamp), echo("sdkVersion"), echo("userId")});
}

}  // namespace

CompliancePeer::CompliancePeer(Backend& backend)
    : legalVersion(backend.settings.Get("backend.legalVersion")), backend(backend) {
    backend.database.Run("CREATE TABLE IF NOT EXISTS compliance_records (user TEXT PRIMARY KEY, record TEXT)");
    backend.database.Run("CREATE TABLE IF NOT EXISTS compliance_codes (user TEXT PRIMARY KEY, email TEXT, code TEXT)");
    AddApi();
    AddLegalPages();
}

void CompliancePeer::AddApi() {
    const RestService api(backend, "/compliance/v2", backend.settings.Get("compliance.hashSecretCode"));
    // The handler outlives this method, so it holds its own copy of `work`. The record is read
    // after the work: an accepted consent shows in its own answer, and after `Forget` only the
    // echoed members are left.
    const auto add = [&](const std::string& path, Action<const RestCall&> work) {
        api.Post(path, [this, work](const RestCall& call) {
            RequireSignedPlayer(call);
            Invoke(work, call);
            return AnswerWith(call, RecordOf(call.Require("userId")));
        });
    };
    const auto notes = [this](const std::string& member, bool value) {
        return [this, member, value](const RestCall& call) { Note(call, member, value); };
    };

    add("/accept",
        [this](const RestCall& call) { Note(call, "policyAcceptedTime", backend.clock.UtcNow().ToIsoString()); });
    add("/consent/accept", notes("gdprConsent", true));
    add("/consent/deny", notes("gdprConsent", false));
    add("/ccpa/accept", notes("ccpaConsent", true));
    add("/ccpa/deny", notes("ccpaConsent", false));
    add("/ccpa/adjust/delete", notes("attributionDeleted", true));
    add("/personal-data/show", std::bind_front(&CompliancePeer::SendCode, this));
    add("/personal-data/verify-email", std::bind_front(&CompliancePeer::VerifyEmail, this));
    add("/personal-data/delete", std::bind_front(&CompliancePeer::Forget, this));
    add("/get-user-data", {});
    // Added apart from the others, since it answers with the version instead of the record. The
    // version is read at each call, so a new `legalVersion` counts at once.
    api.Post("/legal/amended", [this](const RestCall& call) {
        RequireSignedPlayer(call);
        return call.SignedExactly(JsonValue::Object({{"version", legalVersion}}), {legalVersion});
    });
}

void CompliancePeer::AddLegalPages() {
    for (const std::string page : {"terms", "privacy", "ads"}) {
        backend.router.Add("GET", "/legal/" + page, [this, page](const Request&) {
            return Response{.headers = {{"Content-Type", "text/html; charset=utf-8"}},
                            .body = backend.ReadContent("compliance/pages/" + page + ".html")};
        });
    }
}

JsonValue CompliancePeer::RecordOf(const std::string& userId) const {
    Sqlite::Statement row = backend.database.Prepare("SELECT record FROM compliance_records WHERE user = ?", {userId});
    return row.Step() ? JsonValue::Parse(row.Text(0)) : JsonValue::Object();
}

// Reads the whole record, sets one member and writes it all back, which keeps the player's other
// answers. A player without a record starts from an empty one.
void CompliancePeer::Note(const RestCall& call, const std::string& member, JsonValue value) {
    const std::string userId = call.Require("userId");
    JsonValue record = RecordOf(userId);
    record.Set(member, std::move(value));
    backend.database.Run("INSERT OR REPLACE INTO compliance_records VALUES (?, ?)", {userId, record.Dump()});
}

void CompliancePeer::SendCode(const RestCall& call) {
    const std::string email = call.Require("email");
    // Four random bytes give 8 capital hex digits, such as "0A1B2C3D".
    const std::string code = Strings::ToUpper(Encoding::ToHex(Crypto::RandomBytes(CodeBytes)));
    // A user has one row at most, so a new code replaces the last one, and the address must be
    // verified anew.
    backend.database.Run("INSERT OR REPLACE INTO compliance_codes VALUES (?, ?, ?)",
                         {call.Require("userId"), email, code});
    Note(call, "email", email);
    Note(call, "emailIsVerified", false);
    Mail(email, "Your code: " + code);
}

void CompliancePeer::VerifyEmail(const RestCall& call) {
    const std::string userId = call.Require("userId");
    const std::string email = call.Require("email");
    const std::string code = Strings::ToUpper(Strings::Trim(call.Require("emailVerificationCode")));
    // The delete is also the check: it matches no row unless user, address and code agree, and a
    // matching code is gone after one use. Case and outer spaces of the code do not matter: "
    // 0a1b2c3d " matches "0A1B2C3D".
    if (backend.database.Run("DELETE FROM compliance_codes WHERE user = ? AND email = ? AND code = ?",
                             {userId, email, code}) == 0) {
        throw RestRefusal(RestErrorCode::InvalidData, "The code is wrong");
    }
    // Noted before the mail is built, so the mailed record says that the address is verified.
    Note(call, "emailIsVerified", true);
    Mail(email, "Your data: " + RecordOf(userId).Dump(/*indented=*/true));
}

void CompliancePeer::Forget(const RestCall& call) {
    backend.database.Run("DELETE FROM compliance_records WHERE user = ?", {call.Require("userId")});
    backend.database.Run("DELETE FROM compliance_codes WHERE user = ?", {call.Require("userId")});
}

std::filesystem::path CompliancePeer::Outbox() const {
    return backend.options.dataFolder / "outbox.txt";
}

void CompliancePeer::Mail(const std::string& address, const std::string& text) const {
    Files::Append(Outbox(), Format("To: {0}\n{1}\n\n", address, text));
}

}  // namespace brinehold::backend
