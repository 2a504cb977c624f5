#pragma once

#include <string>

namespace brinehold {

class DataProviderSystem;
class IGameDataProvider;
class GameBackgroundCalculator;
class ResourceGeneratorService;
class RuntimeLevelDataService;
struct RuntimePlayerData;

/// What an island that the player holds has to say from afar: its resource containers are all full, or something
/// there waits for the player (an order ready to take, a cloud the player may lift, a note left by the island itself).
/// The marker at sea and the island on the chart show the same badges from it.
struct IslandNotifications {
    bool hasContainers = false;
    bool allContainersFull = true;
    bool callToAction = false;
    /// An object kept only for one run of the game is left over from an earlier run: the saved note is out of date.
    bool notificationStale = false;
    /// The island has a saved record whose resource generators are not all full.
    bool generatorsNotFull = false;

    /// `countsOrders`: a finished order calls the player too, as on the marker and the camp.
    static IslandNotifications Of(const std::string& levelId, int pirateLevel, bool countsOrders,
                                  IGameDataProvider& gameDataProvider, GameBackgroundCalculator& background,
                                  RuntimeLevelDataService& levelData, ResourceGeneratorService& generators);

    /// The sprite of whoever holds the fort on an island the player does not hold: the tribe that invaded it, else the
    /// fort arena's own tribe. Empty when neither is known.
    static std::string FortHolderIcon(const std::string& levelId, bool invaded, bool arena,
                                      const RuntimePlayerData& player, DataProviderSystem& data);

    /// Full containers mean a harvest, unless anything calls louder or a generator still has room.
    bool ShowsHarvest() const { return hasContainers && allContainersFull && !callToAction && !generatorsNotFull; }
};

}  // namespace brinehold
