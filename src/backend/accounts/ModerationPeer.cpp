/*
 * Takes in reports about users, groups and messages, and tells whether a user or group is under a
 * sanction. Reports and sanctions are separate tables: a report never imposes anything, which is
 * left to `Impose`. `State` gives the current incident with its tag, and the game hands that tag
 * back to `Informed`, which marks the incident as seen and ends it if it was a mere warning.
 */
#include "backend/accounts/ModerationPeer.h"

#include "backend/Backend.h"
#include "platform/core/Guid.h"

namespace brinehold::backend {

namespace {

const PeerRegistration<ModerationPeer> Registration;

constexpr char Clear[] = "CLEAR";
constexpr std::int64_t NeverExpires = 0;

JsonValue ExpiryJson(std::int64_t expiresAt) {
    // An incident without an end is stored as 0 but sent as null, so the game does not take it for
    // one that ended long ago.
    return expiresAt == NeverExpires ? JsonValue() : JsonValue(expiresAt);
}

/// A state follows the account from one device to the next, where the request names one.
std::string UserOf(const RestCall& call) {
    // `userId` is required just when the payload names no account.
    const std::string account = call.body["payload"]["gameAccountId"].ToString();
    return account.empty() ? call.Require("userId") : account;
}

}  // namespace

ModerationPeer::ModerationPeer(Backend& backend) : database(backend.database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS moderation_reports (reporter TEXT, subject TEXT, reason TEXT, details TEXT);
        CREATE TABLE IF NOT EXISTS moderation_incidents (
            subject TEXT PRIMARY KEY, tag TEXT, state TEXT, reason TEXT, expires INTEGER, informed INTEGER);
    )");

    const RestService service(backend, "/moderation");
    // The three kinds of report share one handler and one table, and differ in the member that
    // holds the subject's id.
    service.Post("/user/report", [this](const RestCall& call) { return Report(call, "reportedUserId"); });
    service.Post("/group/report", [this](const RestCall& call) { return Report(call, "reportedGroupId"); });
    service.Post("/message/report", [this](const RestCall& call) { return Report(call, "reportedMessageId"); });
    service.Post("/user/get-state", [this](const RestCall& call) { return State(call, UserOf(call)); });
    service.Post("/group/get-state", [this](const RestCall& call) { return State(call, call.Require("groupId")); });
    service.Post("/user/informed", [this](const RestCall& call) { return Informed(call); });
    service.Post("/group/informed", [this](const RestCall& call) { return Informed(call); });
}

std::string ModerationPeer::Impose(const std::string& subject, const std::string& state, const std::string& reasonId,
                                   std::optional<std::int64_t> expiresAt) {
    const std::string tag = Guid::NewGuid().ToString();
    // A subject has at most one incident. A new one replaces the old, with `informed` back at 0
    // and a new tag, so an acknowledgement of the old tag no longer touches it.
    database.Run("INSERT OR REPLACE INTO moderation_incidents VALUES (?, ?, ?, ?, ?, 0)",
                 {subject, tag, state, reasonId, expiresAt.value_or(NeverExpires)});
    return tag;
}

int ModerationPeer::ReportsAgainst(const std::string& id) {
    // Counts rows, not reporters: three reports by the same player count as 3. `COUNT` yields a
    // row even when there are none, so `Step` needs no check.
    Sqlite::Statement count = database.Prepare("SELECT COUNT(*) FROM moderation_reports WHERE subject = ?", {id});
    count.Step();
    return static_cast<int>(count.Integer(0));
}

Response ModerationPeer::Report(const RestCall& call, const std::string& idMember) {
    database.Run("INSERT INTO moderation_reports VALUES (?, ?, ?, ?)",
                 {call.Require("userId"), call.Require(idMember), call.Require("reportingReasonId"),
                  call.body["reportingReason"].ToString()});
    return call.Signed();
}

Response ModerationPeer::State(const RestCall& call, const std::string& subject) {
    // Expired incidents of all subjects are cleared when a state is asked for, by the call's own
    // timestamp. One that expires at 100 is kept at 99 and gone at 100. Without the first
    // condition, the 0 of a lasting incident would count as long past.
    database.Run("DELETE FROM moderation_incidents WHERE expires != ? AND expires <= ?",
                 {NeverExpires, call.timestamp});
    Sqlite::Statement incident = database.Prepare(
        "SELECT state, tag, reason, expires, informed FROM moderation_incidents WHERE subject = ?", {subject});
    if (!incident.Step()) {
        return call.Signed(JsonValue::Object({{"state", Clear}}), {Clear});
    }
    const JsonValue answer = JsonValue::Object({
        {"state", incident.Text(0)},
        {"incidentTag", incident.Text(1)},
        {"reasonId", incident.Text(2)},
        {"expireTimestamp", ExpiryJson(incident.Integer(3))},
        {"isInformed", incident.Integer(4) != 0},
    });
    // The state alone is signed, as in the answer for a clear subject.
    return call.Signed(answer, {incident.Text(0)});
}

// An incident that is over is acknowledged all the same, or the game would repeat the call for ever.
Response ModerationPeer::Informed(const RestCall& call) {
    const std::string tag = call.Require("incidentTag");
    JsonValue answer = JsonValue::Object({{"incidentTag", tag}, {"previousState", Clear}, {"newState", Clear}});
    // The statement lives just as long as this `if`, so the read is finished before the update
    // below.
    if (auto incident = database.Prepare("SELECT state, expires FROM moderation_incidents WHERE tag = ?", {tag});
        incident.Step()) {
        const std::string state = incident.Text(0);
        answer.Set("previousState", state);
        // Being told of a warning settles it, so "WARNED" turns into "CLEAR", while another state
        // stays in force and is merely marked as informed.
        answer.Set("newState", state == "WARNED" ? Clear : state);
        answer.Set("expireTimestamp", ExpiryJson(incident.Integer(1)));
    }
    // For an unknown tag this changes no row, and the answer says "CLEAR" both before and after. A
    // settled warning keeps its row, now "CLEAR", until it expires or is replaced.
    database.Run("UPDATE moderation_incidents SET informed = 1, state = ? WHERE tag = ?",
                 {answer.At("newState").AsString(), tag});
    return call.Signed(answer);
}

}  // namespace brinehold::backend
