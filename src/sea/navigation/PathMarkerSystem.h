#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ecs/Systems.h"
#include "platform/inject/Injected.h"

namespace brinehold {

class DataProviderSystem;
class EntityFactory;
class GameEntity;
class HUD_Service;
class SceneSystem;

/// An arrow on the water from the player's ship to the first of a queue of marked objects, with the distance shown
/// beside it. The tutorial and the island panel's sail button mark what the player should sail to. Of several objects
/// with one id, the nearest to the ship is marked; one not afloat yet is marked once it is.
class PathMarkerSystem : public IExecuteSystem, public ITearDownSystem {
public:
    void Execute() override;
    /// Also clears the marks, whoever asks.
    void TearDown() override;

    void DrawPathTo(const std::string& objectId);
    void DrawPathTo(const std::vector<std::string>& objectIds);
    /// Forgets every other mark first.
    void DrawPathToIsland(const std::string& islandId);

    const std::vector<Ref<GameEntity>>& MarkedEntities() const { return markedEntites; }
    /// The object ids asked for while nothing of the kind was afloat: each is marked as soon as one is.
    const std::vector<std::string>& AwaitedIds() const { return awaitedIds; }
    Ref<GameEntity> Marker() const { return marker; }

private:
    /// The nearest afloat entity with the object id that is not marked yet; with no ship at sea, the first.
    Ref<GameEntity> NearestUnmarked(const std::string& objectId) const;
    void MarkWhatHasComeAfloat();
    void LeadToTheNearestOfItsKind();
    void DrawTo(const Ref<GameEntity>& target);
    void CreateMarker();
    void DestroyMarker();

    Injected<SceneSystem> sceneSystem;
    Injected<EntityFactory> entityFactory;
    Injected<HUD_Service> hudService;
    Injected<DataProviderSystem> dataProviderSystem;

    std::vector<Ref<GameEntity>> markedEntites;
    std::vector<std::string> awaitedIds;
    Ref<GameEntity> marker;
    Ref<GameEntity> playerShip;
};

}  // namespace brinehold
