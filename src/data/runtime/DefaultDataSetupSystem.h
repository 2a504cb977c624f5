#pragma once

#include <string>

#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DatabaseService;
class DataProviderSystem;
struct RuntimeShipData;

/// Writes the save records of a new player.
class DefaultDataSetupSystem : public virtual LifetimeOwner {
public:
    /// Does nothing for a save that has been set up.
    void Initialize();
    /// Replaces the records whatever the store holds. The services keep the old ones until their caches are cleared.
    void SetToDefault();

private:
    Ref<RuntimeShipData> NewShip(const std::string& shipLevelId);

    Injected<DatabaseService> database;
    Injected<DataProviderSystem> dataProvider;
};

}  // namespace brinehold
