#pragma once

#include "app/startup/BaseBootstrapper.h"

namespace brinehold {

/// The cold start: from an empty scene to the first level.
class LoadGameBootstrapper : public BaseBootstrapper {
private:
    void DeclareTasks() override;
    void AddDependenciesForBootstrapping();
};

}  // namespace brinehold
