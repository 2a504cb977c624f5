#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/OrderedMap.h"
#include "platform/ecs/Systems.h"

namespace brinehold {

/// Keeps the save in step with its copy on the game server. The save store's tests override the two uploads.
// TODO(server): everything.
class CloudSystem : public virtual ISystem {
public:
    virtual void Connect(Action<> onSuccess, Action<int> /*onFailure*/) { onSuccess(); }
    virtual bool IsCloudSaveEnabled() const { return false; }
    virtual void SaveAllToCloud() {}
    virtual void SaveToCloud(const OrderedMap<std::string, std::string>& /*keysToStore*/) {}
};

}  // namespace brinehold
