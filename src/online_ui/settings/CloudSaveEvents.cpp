/*
 * Joins a pair of listeners to the cloud save's events, through the dispatcher without a payload
 * for the first three lists and the string dispatcher for the failures.
 */
#include "online_ui/settings/CloudSaveEvents.h"

#include <string>

#include "app/base/events/EventDispatcherService.h"

namespace brinehold::CloudSaveEvents {

void SubscribeToAll(IEventListener<>& listener, IEventListener<std::string>& failures, std::string_view skipped) {
    const auto subscribe = [&](const auto& events) {
        for (const char* eventId : events) {
            // `skipped` is a `string_view`, so this compares text, not pointers.
            if (eventId != skipped) {
                EventDispatcherService<>::Subscribe(&listener, eventId);
            }
        }
    };
    subscribe(Finished);
    subscribe(Working);
    subscribe(Offline);
    for (const char* eventId : Failed) {
        EventDispatcherService<std::string>::Subscribe(&failures, eventId);
    }
}

}  // namespace brinehold::CloudSaveEvents
