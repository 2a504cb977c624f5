/*
 * Answers risk queries over REST with a verdict on one address. The constructor fills the
 * sanctioned set from the settings and registers a single route, whose handler checks the client,
 * then the signature, and only then decodes the message.
 */
#include "backend/payments/RiskPeer.h"

#include "backend/Backend.h"
#include "backend/rest/RestService.h"
#include "platform/core/Strings.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"
#include "platform/json/JsonValue.h"

namespace brinehold::backend {

namespace {

const PeerRegistration<RiskPeer> Registration;

constexpr char Client[] = "orvo";

JsonValue Failure(const std::string& error) {
    return JsonValue::Object({{"success", false}, {"error", error}});
}

}  // namespace

RiskPeer::RiskPeer(Backend& backend) {
    for (const std::string& address : Strings::Split(backend.settings.Get("backend.sanctionedAddresses"), ',')) {
        // Blank entries are skipped, so "a, ,b" lists two addresses and an empty setting lists
        // none.
        if (!Strings::Trim(address).empty()) {
            sanctioned.insert(Strings::Trim(address));
        }
    }
    const std::string secret = backend.settings.Get("ofac.secret");
    // The secret is copied into the handler, but the two sets are read through `this` on each
    // request, so changes to them take effect at once.
    RestService(backend, "/risk").Get("/riskservice/riskservice", [this, secret](const RestCall& call) {
        const std::string message = call.request.Parameter("msg");
        if (call.request.Parameter("client") != Client) {
            return call.Unsigned(Failure("unknown client"));
        }
        // The signature covers the message as it arrives, still encoded, so it is checked before
        // anything is decoded.
        if (message.empty() ||
            call.request.Parameter("sig") != Encoding::ToBase64Url(Crypto::HmacSha1(secret, message))) {
            return call.Unsigned(Failure("bad signature"));
        }
        const JsonValue named = JsonValue::Parse(Encoding::FromBase64Url(message));
        const std::string address = named["ip_address"].AsString();
        std::string action;
        // The sanctioned set is asked first, so an address in both sets is rejected. One in
        // neither gets an empty action.
        if (sanctioned.contains(address)) {
            action = "reject";
        } else if (screened.contains(address)) {
            action = "screen";
        }
        return call.Unsigned(JsonValue::Object({{"success", true},
                                                {"action", action},
                                                {"reason", action.empty() ? "" : "address listed"},
                                                {"prob_cb", "0"}}));
    });
}

}  // namespace brinehold::backend
