/*
 * Maps user ids to ids of a parent network and answers which experiment variants apply. The
 * mapping is a pure hash that needs neither signature nor storage. An assignment request goes
 * through `RequireSignature` first, and then `Assign` gathers the names asked for and looks them
 * up in `assignments`, which the minimum version also lives in as one more experiment.
 */
#include "backend/accounts/ExperimentPeer.h"

#include <string_view>
#include <vector>

#include "backend/Backend.h"
#include "platform/core/Lists.h"
#include "platform/core/Strings.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"

namespace brinehold::backend {

namespace {

const PeerRegistration<ExperimentPeer> Registration;

constexpr char ParentNetwork[] = "18";
constexpr std::size_t IdLength = 16;
constexpr std::string_view TokenPrefix = "token ";

Response MapIds(const Request& request) {
    const JsonValue body = JsonValue::Parse(request.body);
    const std::string network = body.At("fromNetwork").ToString();
    JsonValue answer = JsonValue::Object();
    for (const JsonValue& user : body.At("uids").Items()) {
        // The id is the first 16 hex digits of a hash over network and user, so the same pair maps
        // to the same id on every call and after a restart. User "a" of network "5" is answered as
        // {"a": {"5": "a", "18": id}}.
        const std::string id = Encoding::ToHex(Crypto::Sha256(network + "|" + user.AsString())).substr(0, IdLength);
        answer.Set(user.AsString(), JsonValue::Object({{network, user}, {ParentNetwork, id}}));
    }
    return Response::Json(answer.Dump());
}

JsonValue UnknownExperiment() {
    const JsonValue error = JsonValue::Object({{"code", "NOT_FOUND"}, {"message", "There is no such experiment"}});
    return JsonValue::Object({{"error", error}});
}

}  // namespace

ExperimentPeer::ExperimentPeer(Backend& backend) : backend(backend) {
    SetMinimumVersion(backend.settings.Get("backend.minimumVersion"));
    backend.router.Add("POST", "/halvorn/hxids/map", MapIds);
    backend.router.Add("POST", "/halvorn/optimize/v3/assignments",
                       [this](const Request& request) { return Assign(request); });
}

void ExperimentPeer::SetMinimumVersion(const std::string& version) {
    const JsonValue variables = JsonValue::Object({{"minAndroidVersion", version}, {"minIosVersion", version}});
    // One entry serves both platforms, and setting the version again replaces it.
    assignments["bh_test_minimum_version"] = JsonValue::Object({{"variant", "default"}, {"variables", variables}});
}

// The token is the Base64 of "signature|orvo|player|application|expiry".
void ExperimentPeer::RequireSignature(const Request& request, const JsonValue& body) const {
    const std::string header = request.Header("Authorization");
    if (!header.starts_with(TokenPrefix)) {
        throw Refusal(Status::Unauthorized, "The request is not signed");
    }
    const std::string token = Encoding::FromBase64(header.substr(TokenPrefix.size()));
    // The expiry is the one part taken from the token. The rest of the message is rebuilt from the
    // body and the settings, so a token made for another player or application does not match.
    const std::string expiry = Strings::Split(token, '|').back();
    const std::string message =
        Strings::Join("|", {"orvo", body["hxid"].ToString(), backend.settings.Get("halvorn.appId"), expiry});
    const std::string key = backend.settings.Get("halvorn.secret") + "|" + backend.settings.Get("halvorn.seed");
    // Compares the whole token, signature and message together. For player "p1", application "app"
    // and expiry 1000, the message is "orvo|p1|app|1000".
    if (!Crypto::SecretsEqual(token, Encoding::ToHex(Crypto::HmacSha256(key, message)) + "|" + message)) {
        throw Refusal(Status::Unauthorized, "The request's signature is wrong");
    }
    // Read after the signature has matched, so the number is one that the signer wrote. A token
    // still counts during the very second in which it expires.
    if (JsonValue(expiry).AsInt64() < backend.clock.UtcNow().ToUnixSeconds()) {
        throw Refusal(Status::Unauthorized, "The request's signature has expired");
    }
}

Response ExperimentPeer::Assign(const Request& request) const {
    const JsonValue body = JsonValue::Parse(request.body);
    RequireSignature(request, body);

    std::vector<std::string> names;
    // Both sources are optional, and a request that uses neither gets an empty list.
    if (!body["assignments"].IsNull()) {
        names = Lists::Select(body["assignments"].Items(),
                              [](const JsonValue& asked) { return asked.At("experiment").AsString(); });
    }
    if (body["includeGamewideExperiments"] == true) {
        Lists::AddRange(names, assignments.Keys());
    }

    JsonValue entries = JsonValue::Array();
    // A game-wide experiment that is also asked for by name is answered once.
    for (const std::string& name : Lists::Distinct(names)) {
        // An unknown name gets an entry with an error of its own, so the other names are still
        // answered.
        JsonValue entry = assignments.GetOr(name, UnknownExperiment());
        entry.Set("experiment", name);
        entries.Add(entry);
    }
    return Response::Json(JsonValue::Object({{"data", entries}}).Dump());
}

}  // namespace brinehold::backend
