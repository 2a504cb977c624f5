/*
 * Turns records into JSON and back, and stamps values into the payload of a record that is not yet
 * shared. Records without p pass through the stamping unchanged.
 */
#include "analytics/client/records/Event.h"

#include "analytics/client/GAConfig.h"
#include "platform/core/Format.h"
#include "platform/json/Json.h"

namespace brinehold::analytics {

Event Event::Parse(std::string_view json) {
    return FromJson<Event>(json, "analytics record");
}

std::string Event::Serialize() const {
    return ToJson(*this);
}

void EventUtils::AddEventCreateClientTimestampToPayload(Event& ev) {
    if (ev.p) {
        ev.p->insert_or_assign(GAConfig::TimestampPayloadKey, ToText(ev.t));
    }
}

void EventUtils::AddOnlineStatusToPayload(Event& ev, const std::string& isSdkOnline) {
    if (ev.p) {
        // Replaces an earlier value, so a record stamped online can be marked offline after a
        // failed upload.
        ev.p->insert_or_assign(GAConfig::OnlinePayloadKey, isSdkOnline);
    }
}

}  // namespace brinehold::analytics
