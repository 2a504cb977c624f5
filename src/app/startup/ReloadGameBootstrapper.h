#pragma once

#include "app/startup/BaseBootstrapper.h"

namespace brinehold {

/// A restart of a game that has run. The scene and the services stay; the level, the save and the tables are renewed.
class ReloadGameBootstrapper : public BaseBootstrapper {
public:
    explicit ReloadGameBootstrapper(bool userLoggedOut) : userLoggedOut(userLoggedOut) {}

private:
    void DeclareTasks() override;
    void AddDependenciesForReload();

    bool userLoggedOut;
};

}  // namespace brinehold
