#pragma once

#include <string>

#include "platform/core/OrderedMap.h"

namespace brinehold {

/// Keeps the save in step with its copy on the game server. The save store's tests override the two uploads.
// TODO(server): everything.
class CloudSystem {
public:
    virtual ~CloudSystem() = default;

    virtual bool IsCloudSaveEnabled() const { return false; }
    virtual void SaveAllToCloud() {}
    virtual void SaveToCloud(const OrderedMap<std::string, std::string>& /*keysToStore*/) {}
};

}  // namespace brinehold
