#pragma once

#include <string>

#include "platform/json/JsonRecord.h"

namespace brinehold {

/// Where one deployment of the game server answers.
struct NkCluster {
    NkCluster() = default;
    /// The last entry of that name in a JSON array of clusters; empty when there is none.
    NkCluster(const std::string& clusterName, const std::string& definitions);

    std::string Name;
    std::string Url;
    std::string Key;
    bool Secure = false;
    int Port = 0;

    JSON_RECORD(NkCluster, (Name, "name"), (Url, "url"), (Key, "server_key"), (Secure, "https"), (Port, "port"));
};

}  // namespace brinehold
