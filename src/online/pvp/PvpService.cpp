#include "online/pvp/PvpService.h"

#include "app/base/Constants.h"
#include "app/base/events/EventDispatcherService.h"
#include "platform/async/Time.h"

namespace brinehold {

Task<> PvpService::GetServerTime(Action<DateTime> successAction) {
    const DateTime now = Time::UtcNow();
    Invoke(successAction, now);
    EventDispatcherService<DateTime>::Dispatch(Constants::EVENT_ON_SERVER_TIME_RETURNED, now);
    co_return;
}

}  // namespace brinehold
