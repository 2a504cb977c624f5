#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace brinehold {

class ConsentStore;
class Logger;

/// The ad networks that a GDPR consent covers. When the game's own networks change, the player is asked again.
struct AdNetworkList {
    /// Whether the game's list differs from the one to which the player last answered.
    static bool isAdNetworksChanged(ConsentStore& store, const Logger& logger);
    static void SetLastReadAdNetworks(ConsentStore& store, const Logger& logger);

    /// Only the local networks count, in any order, each as often as it is listed.
    bool operator==(const AdNetworkList& other) const;

    std::vector<std::string> localNetworkList;
    std::vector<std::string> partnerNetworkList;
    std::vector<std::string> mopubPartnerNetworkList;

    JSON_RECORD(AdNetworkList, localNetworkList, partnerNetworkList, mopubPartnerNetworkList);
};

}  // namespace brinehold
