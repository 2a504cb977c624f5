#pragma once

#include <string>
#include <vector>

#include "app/base/values/IntVector2.h"
#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class CommandSystem;
class DataProviderSystem;
class GameEntity;
class GridService;
class MailBoxSystem;
class RewardService;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class SceneSystem;
class TILED_DataProvider;

/// The shipwright's work in one upgrade of the ship, without the show: the old deck goes, the new one comes, and
/// everything on board is carried across.
class ShipRefit {
public:
    explicit ShipRefit(std::string newShipLevelId);

    /// Destroys the old deck, and keeps what stood on it.
    void ClearDeck(bool withFigureheadHolder);
    void LayDeck();
    /// Spawns the ship and whatever else its map holds, and puts the cargo back as near its old place as can be.
    void FurnishDeck();
    /// Makes the new ship the player's.
    void RecordNewShip();
    void UpdateStats();
    /// Spawns the new ship's gifts and mails those for which there is no room. Returns them all.
    std::vector<std::string> GrantPremiumChests();

    /// The tiles of one type in a ship's map.
    int CountCells(const std::string& shipLevelId, const std::string& typeId);

    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    const std::string oldLevelId;
    const std::string newLevelId;

private:
    using Entities = std::vector<Ref<GameEntity>>;

    Entities ClearCells(const std::string& typeId);
    void PutBack(const Entities& objects, const std::string& cellType);
    bool IsAboardShipLevel();
    std::vector<std::string> RollPremiumChests();

    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<TILED_DataProvider> tiledDataProvider;
    Injected<DataProviderSystem> dataProvider;
    Injected<CommandSystem> commandSystem;
    Injected<GridService> gridService;
    Injected<SceneSystem> sceneSystem;
    Injected<RewardService> rewardService;
    Injected<MailBoxSystem> mailBoxSystem;

    Entities cargo;
    Entities guns;
    Entities figureheads;
    IntVector2 offset;
};

}  // namespace brinehold
