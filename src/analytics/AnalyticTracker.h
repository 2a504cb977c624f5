#pragma once

#include <string>
#include <vector>

namespace brinehold {

/// The game's analytics events.
// TODO(analytics): every event.
class AnalyticTracker {
public:
    static void SendGenericErrorEvent(const std::string& /*errorId*/, const std::string& /*errorDescription*/,
                                      const std::vector<std::string>& /*payload*/) {}
    static void SendGenericErrorEvent(const std::string& /*errorId*/, const std::string& /*errorDescription*/,
                                      const std::string& /*jsonPayload*/) {}
    static void SendUserSettingsEvent(const std::string& /*internalSaveFileLocation*/,
                                      const std::string& /*externalSaveFileLocation*/) {}
};

}  // namespace brinehold
