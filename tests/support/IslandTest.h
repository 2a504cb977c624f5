#pragma once

#include <string>

#include "data/records/config/GameConfig.h"
#include "data/records/enums/CrewState.h"
#include "data/records/save/RuntimeCrewData.h"
#include "data/records/save/RuntimeProgressionData.h"
#include "support/CommandTest.h"

namespace brinehold {

struct RuntimePlayerCrewMemberData;

/// Plays on an island by touches. A `spot` is a cell or anything with a view. The first island has room for a
/// scene on rows 1 to 5 and columns 1 to 4.
class IslandTest : public CommandTest {
protected:
    /// The starter pack's offer has run out unless `meetsStarterPack`, so that raising the pirate level opens no
    /// panel over the scene.
    explicit IslandTest(const PlayerOptions& options = {}, bool meetsStarterPack = false);

    /// A game whose merge mode is clusters of three.
    static PlayerOptions WithMergeThree();

    // Touches. Each waits for an object that is still on its way to its cell.
    /// Waits, too, for a card that lies over the spot to go, and aims again once it has.
    void Tap(const Ref<GameEntity>& spot);
    /// Returns when the finger has lifted and the dropped object has come to rest or is gone.
    void Drag(const Ref<GameEntity>& object, const Ref<GameEntity>& spot);
    /// The same without lifting the finger; `player.Release()` drops the object.
    void Carry(const Ref<GameEntity>& object, const Ref<GameEntity>& spot);
    /// Carries the object to what the target finds on the screen, such as a badge or a button, and lets go there.
    void LetGoOn(const Ref<GameEntity>& object, const Target& where);
    /// A point of the world at which a finger finds the entity, and not what stands before it; for a tap, neither
    /// under the badge of another object, which takes the tap for that object.
    Vector3 PointOn(const Ref<GameEntity>& entity, bool forTap = false);
    void LookAt(const Ref<GameEntity>& spot);
    /// Over a point of the world, as where a badge is drawn.
    void LookAt(Vector3 point);

    // Setting the scene.
    void GoTo(const std::string& levelId);
    /// At pirate level 4, sails to the Brine Sea, where the ship is never taken into an island by itself, and opens
    /// the sea's first area from the chart, which is left open.
    void OpenTheBrineSeasFirstArea();
    /// Removes every object but the ship.
    void ClearGrid();
    /// As a map would bring it, so that equipment is the player's.
    Ref<GameEntity> Put(const std::string& objectId, int row, int column);
    /// Takes a new pirate on board, and returns their figure.
    Ref<GameEntity> AddWorker(const std::string& crewId);

    Ref<GameEntity> Cell(int row, int column) { return Grid().GetCell(row, column); }
    Ref<GameEntity> On(int row, int column) { return Cell(row, column)->cell().occupant; }
    /// Empty for a free cell.
    std::string IdOn(int row, int column) { return On(row, column) ? On(row, column)->objectId() : ""; }
    std::string HudOf(const Ref<GameEntity>& entity);
    static CrewState StateOf(const Ref<GameEntity>& pirate);
    void WaitForState(const Ref<GameEntity>& pirate, CrewState state);

    bool IsOpen(const std::string& panel);
    /// A button of the card that shows this pirate on a depot's crew page; empty when the page shows no such card.
    Handle<Node> DepotCardButton(const Ref<RuntimePlayerCrewMemberData>& pirate, const char* button);

    // At sea.
    /// Sinks every foe of the battle at once, as the guns would in time.
    static void SinkEveryFoe();
    /// Waits for a won battle's spoils and double-taps through their banner and summary.
    void TakeTheSpoils();

    Ref<GameConfig> Config() { return Tables().GetGameConfig(); }
    Ref<RuntimeProgressionData> Progress();
    Ref<RuntimeCrewData> Crew();

private:
    void WaitUntilAtRest(const Ref<GameEntity>& entity);
};

}  // namespace brinehold
