#pragma once

#include "commands/logic/IPirateLevelDataProvider.h"
#include "commands/logic/depots/IDepotLogic.h"

namespace brinehold {

/// The read side of the game's rules and of its static data.
// TODO(commands): everything.
class IGameDataProvider {
public:
    IDepotDataProvider DepotDataProvider() { return {}; }
    virtual ~IGameDataProvider() = default;

    virtual IPirateLevelDataProvider& PirateLevelDataProvider() { return pirateLevels; }

private:
    IPirateLevelDataProvider pirateLevels;
};

}  // namespace brinehold
