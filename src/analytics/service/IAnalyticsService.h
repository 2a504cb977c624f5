#pragma once

#include <string>

#include "framework/services/IService.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

namespace brinehold {

using AnalyticsParameters = OrderedMap<std::string, std::string>;

/// Sends events to every analytics adapter.
// TODO(analytics): the other operations.
class IAnalyticsService : public virtual IService {
public:
    virtual void TrackEvent(const std::string& eventName, const AnalyticsParameters& eventData) = 0;
    virtual void DestroyAnalyticsData() = 0;

    Event<> OnSessionCreated;
    Event<> OnSessionEnding;
};

}  // namespace brinehold
