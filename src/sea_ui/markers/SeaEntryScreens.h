#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

class GUIService;
struct SkirmishData;
struct TribeData;

/// Opens the screens from which a battle at sea begins, for the markers and the chart: a fort that a tribe built on
/// one of the player's islands, and a fort arena not yet taken.
class SeaEntryScreens {
public:
    /// `attackedIslandId` is the island that the fort stands on, which a win sets free.
    static void OpenFort(GUIService& guiService, const Ref<TribeData>& tribe, const Ref<SkirmishData>& skirmish,
                         std::uint64_t uniqueId, const std::string& attackedIslandId);
    static void OpenFortArena(GUIService& guiService, const std::string& levelId);
};

}  // namespace brinehold
