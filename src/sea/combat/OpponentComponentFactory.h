#pragma once

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
struct OpponentComponent;
struct RuntimeProfileData;

/// Works out the figures of another player's ship from their profile, without putting it to sea.
class OpponentComponentFactory {
public:
    /// Every figure is 0 when the tables do not know the profile's ship.
    OpponentComponent Create(const Ref<RuntimeProfileData>& profile);

private:
    Injected<DataProviderSystem> dataProvider;
};

}  // namespace brinehold
