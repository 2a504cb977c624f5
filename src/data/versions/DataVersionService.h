#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/Ref.h"

namespace brinehold {

class DataMigratorBlock;

/// Keeps the log of data versions and brings an older save forward.
// TODO(data): everything.
class DataVersionService {
public:
    void Initialize(Action<> completeCallback, bool /*isReload*/, bool /*userLoggedOut*/) { completeCallback(); }
    void AddMigratorBlock(Ref<DataMigratorBlock> /*block*/) {}
    bool IsCurrentVersionOlder(const std::string& /*version*/) { return false; }
    std::string ReadAppVersion() { return {}; }
};

}  // namespace brinehold
