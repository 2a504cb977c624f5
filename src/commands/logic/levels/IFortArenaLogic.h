#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace brinehold {

struct FortArenaData;

/// What awaits the player at a fort.
struct FortArenaInfo {
    std::string FortArenaId;
    /// The map of the fight, and the island that it wins.
    std::string TilemapArena;
    std::string TilemapGridLevel;
    int ShipCount = 0;
    Ref<brinehold::FortArenaData> FortArenaData;
    /// Equipment ids and levels.
    std::vector<std::pair<std::string, int>> FortEquipment;
};

class IFortArenaDataProvider {
public:
    virtual ~IFortArenaDataProvider() = default;

    virtual FortArenaInfo GetFortArenaInfo(const std::string& fortArenaId) = 0;
};

class IFortArenaLogic : public IFortArenaDataProvider {};

}  // namespace brinehold
