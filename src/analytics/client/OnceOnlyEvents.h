#pragma once

#include <string>

#include "framework/logging/Logger.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"

namespace brinehold {

class IPersistencyService;

/// Remembers the events that an installation sends only once. A category is an event's name, or "Attribution" for the
/// partner's install id. Each new revoke date of a category, once it has passed, allows it to be sent once more.
class OnceOnlyEvents {
public:
    using RevokeDates = OrderedMap<std::string, DateTime>;

    OnceOnlyEvents(Ref<IPersistencyService> db, Ref<Logger> logger);

    bool WasSent(const std::string& category) const;
    void MarkSent(const std::string& category) const;

    RevokeDates revokeEventPersistencyDict;

private:
    bool ShouldRevokePersistency(const std::string& category) const;
    void SaveRevokePersistency(const std::string& category) const;

    Ref<IPersistencyService> db;
    Ref<Logger> logger;
};

}  // namespace brinehold
