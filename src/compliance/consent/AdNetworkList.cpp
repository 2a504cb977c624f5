#include "compliance/consent/AdNetworkList.h"

#include <algorithm>

#include "compliance/consent/ConsentStore.h"
#include "framework/info/ApplicationInfo.h"
#include "framework/logging/Logger.h"
#include "platform/device/Assets.h"
#include "platform/json/Json.h"

namespace brinehold {

using namespace ComplianceServiceConsts;

namespace {

constexpr char NetworkListAsset[] = "compliance/NetworkList.json";

/// A list that cannot be read proves no consent, so it counts as different.
bool AreSameLists(const std::string& first, const std::string& second) {
    try {
        return FromJson<AdNetworkList>(first) == FromJson<AdNetworkList>(second);
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace

bool AdNetworkList::isAdNetworksChanged(ConsentStore& store, const Logger& logger) {
    if (store.Text(PersistencyLastControlledAppVersion) == ApplicationInfo::Version()) {
        return false;
    }
    const std::optional<std::string> current = Assets::TryRead(NetworkListAsset);
    if (!current) {
        logger.Debug("[GDPR] Generated network list is null");
        return false;
    }
    const std::string lastRead = store.Text(PersistencyLastReadAdNetworkList);
    if (lastRead.empty()) {
        logger.Debug("[GDPR] Last read network list is empty");
        return true;
    }
    if (!AreSameLists(*current, lastRead)) {
        return true;
    }
    store.SetText(PersistencyLastControlledAppVersion, ApplicationInfo::Version());
    return false;
}

void AdNetworkList::SetLastReadAdNetworks(ConsentStore& store, const Logger& logger) {
    const std::optional<std::string> current = Assets::TryRead(NetworkListAsset);
    if (!current) {
        logger.Debug("[GDPR] Network list is null");
        return;
    }
    logger.Debug("[GDPR] Last read ad network list saved");
    store.SetText(PersistencyLastReadAdNetworkList, *current);
    store.SetText(PersistencyLastControlledAppVersion, ApplicationInfo::Version());
}

// A network counted once in one list and twice in the other is a change: the lists are compared as multisets.
bool AdNetworkList::operator==(const AdNetworkList& other) const {
    std::vector<std::string> mine = localNetworkList;
    std::vector<std::string> theirs = other.localNetworkList;
    std::ranges::sort(mine);
    std::ranges::sort(theirs);
    return mine == theirs;
}

}  // namespace brinehold
