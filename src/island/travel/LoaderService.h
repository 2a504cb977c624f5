#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class IGameLogic;
class LevelLoaderSystem;
class RuntimePlayerDataService;
class RuntimeShipDataService;
class TutorialService;
class ZoneLevelObjectsLoaderSystem;
struct FortArenaData;

/// Takes the player into a fort arena and out again, behind the loading screen. Every way out gives the ship back the
/// hit points that the caller noted in `PreviousHp` before the fight.
class ILoaderService {
public:
    virtual ~ILoaderService() = default;

    virtual void LoadFortArena(const std::string& fortArenaId) = 0;
    /// This and the way to a zone leave no trace of the arena among the previous levels.
    virtual void LoadCampFromFortArena() = 0;
    virtual void LoadGridLevel(const std::string& gridLevelId) = 0;
    /// The ship comes out beside the island.
    virtual void LoadZoneFromFortArena(const std::string& zoneId, const std::string& islandId) = 0;
};

/// An arena is built straight from its map and is never saved, so it does not take the ordinary road between levels.
class LoaderService : public ILoaderService {
public:
    explicit LoaderService(IGameLogic& gameLogic) : gameLogic(gameLogic) {}

    void LoadFortArena(const std::string& fortArenaId) override;
    void LoadCampFromFortArena() override;
    void LoadGridLevel(const std::string& gridLevelId) override;
    void LoadZoneFromFortArena(const std::string& zoneId, const std::string& islandId) override;

    void LoadFortArenaObjects(const Ref<FortArenaData>& fortArenaData);

private:
    void EnterArena(const Ref<FortArenaData>& arena);
    void SetPreviousLevel(const std::string& levelId);
    void RestoreShip();

    IGameLogic& gameLogic;
    Injected<RuntimePlayerDataService> runtimePlayerDataService;
    Injected<RuntimeShipDataService> runtimeShipDataService;
    Injected<ZoneLevelObjectsLoaderSystem> objectsLoader;
    Injected<LevelLoaderSystem> levelLoader;
    Injected<TutorialService> tutorialService;
};

}  // namespace brinehold
