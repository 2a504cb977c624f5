#pragma once

#include "commands/logic/IGameDataProvider.h"
#include "commands/logic/IGameServices.h"

namespace brinehold {

class ICrewLogic;
class IDepotLogic;
class IEquipmentLogic;
class IGridLevelLogic;
class IPirateLevelLogic;
class IZoneLogic;

/// The game's rules that change its state. Screens do not hold it: they send a game command, which is given it.
class IGameLogic : public IGameDataProvider, public IGameServices {
public:
    virtual IPirateLevelLogic& PirateLevelLogic() = 0;
    virtual IZoneLogic& ZoneLogic() = 0;
    virtual IGridLevelLogic& GridLevelLogic() = 0;
    virtual IEquipmentLogic& EquipmentLogic() = 0;
    virtual IDepotLogic& DepotLogic() = 0;
    virtual ICrewLogic& CrewLogic() = 0;
};

}  // namespace brinehold
