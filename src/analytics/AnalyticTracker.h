#pragma once

#include <string>
#include <vector>

#include "data/records/enums/ShipBoostUpdateType.h"
#include "platform/core/OrderedMap.h"

namespace brinehold {

/// The game's analytics events.
// TODO(analytics): every event.
class AnalyticTracker {
public:
    static void SendUiEvent(const std::string& /*type*/, const std::string& /*screen*/) {}
    static void TrackCloudFunnel(const std::string& /*interactionType*/, const std::string& /*screen*/,
                                 const std::string& /*errorDetails*/) {}
    static void InitPayload() {}
    static void RefreshReferences() {}
    static void SendDeviceInfoEvent() {}
    static void TrackShipBoosts(ShipBoostUpdateType /*type*/) {}
    static void TrackInventory(const OrderedMap<std::string, int>& /*amountChangedByItemTypes*/,
                               const std::string& /*type*/, const std::string& /*targetId*/) {}
    static void UpdatePingTime() {}
    static void SendNotificationOpenEvent(const std::string& /*type*/, const std::string& /*category*/,
                                          const std::string& /*notificationId*/, float /*delay*/) {}
    static void SendLoadFunnel(const std::string& type, const std::string& breadcrumb, int step,
                               const std::string& deltaTime);
    static void SendSettingsEvent() {}
    static void SendStartEvent(const std::string& /*type*/) {}
    static void TrackGainBattleToken(const std::string& /*type*/, int /*amount*/, const std::string& /*targetId*/) {}
    static void TrackGainInvasionTicket(const std::string& /*type*/, int /*amount*/, const std::string& /*targetId*/) {}
    static void SendGenericErrorEvent(const std::string& /*errorId*/, const std::string& /*errorDescription*/,
                                      const std::vector<std::string>& /*payload*/) {}
    static void SendGenericErrorEvent(const std::string& /*errorId*/, const std::string& /*errorDescription*/,
                                      const std::string& /*jsonPayload*/) {}
    static void SendUserSettingsEvent(const std::string& /*internalSaveFileLocation*/,
                                      const std::string& /*externalSaveFileLocation*/) {}
};

}  // namespace brinehold
