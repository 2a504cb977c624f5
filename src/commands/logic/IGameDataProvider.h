#pragma once

#include "commands/logic/IPirateLevelDataProvider.h"

namespace brinehold {

/// The read side of the game's rules and of its static data.
// TODO(commands): everything.
class IGameDataProvider {
public:
    virtual ~IGameDataProvider() = default;

    virtual IPirateLevelDataProvider& PirateLevelDataProvider() { return pirateLevels; }

private:
    IPirateLevelDataProvider pirateLevels;
};

}  // namespace brinehold
