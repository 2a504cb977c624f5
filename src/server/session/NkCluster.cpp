/*
 * Parses the whole JSON array, then copies each entry with the wanted name over this object, so a
 * later match replaces an earlier one.
 */
#include "server/session/NkCluster.h"

#include <vector>

#include "platform/json/Json.h"

namespace brinehold {

NkCluster::NkCluster(const std::string& clusterName, const std::string& definitions) {
    for (const NkCluster& cluster : FromJson<std::vector<NkCluster>>(definitions, "cluster definitions")) {
        if (cluster.Name == clusterName) {
            *this = cluster;
        }
    }
}

}  // namespace brinehold
