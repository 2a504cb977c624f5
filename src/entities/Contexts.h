#pragma once

#include <array>
#include <string>
#include <vector>

#include "entities/AudioEntity.h"
#include "entities/GameEntity.h"
#include "entities/GameMatcher.h"
#include "platform/ecs/EntityContext.h"

namespace brinehold {

/// Every entity of the loaded level.
class GameContext : public EntityContext<GameEntity> {
public:
    GameContext();

    /// The one entity with the `PlayerShip` flag, or none. Throws when there are several.
    Ref<GameEntity> playerShipEntity();
    bool isPlayerShip();
    /// Creates or destroys that entity.
    void SetIsPlayerShip(bool value);
};

/// An entity for each sound or piece of music that is playing.
class AudioContext : public EntityContext<AudioEntity> {
public:
    AudioContext();
};

/// Holds the two worlds of entities. They last as long as the application, through every reload of the game.
class Contexts {
public:
    static constexpr char IdEntityId[] = "IdEntityId";
    static constexpr char IdGameId[] = "IdGameId";

    Contexts();

    static Contexts& sharedInstance();

    std::array<EntityContextBase*, 2> allContexts();
    void Reset();

    AudioContext audio;
    GameContext game;

private:
    void InitializeEntityIndices();
};

/// Lookups by the keys of `IdComponent`.
namespace ContextsExtensions {

Ref<GameEntity> GetEntityWithIdEntityId(GameContext& context, int EntityId);
/// The live list: entities that get this id later appear in it too.
const std::vector<Ref<GameEntity>>& GetEntitiesWithIdGameId(GameContext& context, const std::string& GameId);

}  // namespace ContextsExtensions

}  // namespace brinehold
