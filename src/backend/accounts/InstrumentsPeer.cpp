/*
 * Answers three kinds of lookup with signed responses: the caller's address, the address with a
 * place, and the time. The place is read from the public members on each call, so a change shows
 * in the next answer, while the signing secret is read once, on construction.
 */
#include "backend/accounts/InstrumentsPeer.h"

#include "backend/Backend.h"
#include "backend/rest/RestService.h"

namespace brinehold::backend {

namespace {

const PeerRegistration<InstrumentsPeer> Registration;

}  // namespace

InstrumentsPeer::InstrumentsPeer(Backend& backend)
    : country(backend.settings.Get("backend.country")),
      location(backend.settings.Get("backend.location")),
      city(backend.settings.Get("backend.city")) {
    const RestService locator(backend, "/location", backend.settings.Get("instruments.location.secret"));
    locator.Get("/ip", [](const RestCall& call) {
        const std::string& address = call.request.remoteAddress;
        return call.Signed(JsonValue::Object({{"ipAddress", address}}), {address});
    });
    locator.Get("/ipAndLocation", [this](const RestCall& call) {
        const std::string& address = call.request.remoteAddress;
        const JsonValue place =
            JsonValue::Object({{"ipAddress", address}, {"country", country}, {"city", city}, {"location", location}});
        // The values are signed with the country before the city and the location, in this order
        // and not by name.
        return call.Signed(place, {address, country, city, location});
    });
    // The service object is a temporary; the route it adds outlives it.
    RestService(backend, "/time").Get("/", [](const RestCall& call) { return call.Signed(); });
}

}  // namespace brinehold::backend
