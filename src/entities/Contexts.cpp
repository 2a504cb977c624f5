/*
 * Builds the audio and game worlds and answers lookups by id in the game world. The constructor
 * registers two indices under fixed names, and the lookup functions fetch them by those names and
 * cast them back, so name, key type and index type have to change together.
 */
#include "entities/Contexts.h"

#include <memory>

#include "entities/components/ObjectComponents.h"
#include "entities/model/AudioComponentsLookup.h"
#include "platform/core/Application.h"
#include "platform/ecs/EntityIndex.h"

namespace brinehold {

namespace {

using EntityIdIndex = EntityIndex<GameEntity, IdComponent, int>;
using GameIdIndex = EntityIndex<GameEntity, IdComponent, std::string>;

}  // namespace

GameContext::GameContext() : EntityContext({"Game", GameComponentsLookup::componentNames}) {}

Ref<GameEntity> GameContext::playerShipEntity() {
    return GetGroup(GameMatcher::PlayerShip).GetSingleEntity();
}

bool GameContext::isPlayerShip() {
    return static_cast<bool>(playerShipEntity());
}

// The comparison keeps a repeated true from creating a second flagged entity, which would make the
// next playerShipEntity() throw, and a repeated false from calling Destroy() on an empty
// reference.
void GameContext::SetIsPlayerShip(bool value) {
    if (value == isPlayerShip()) {
        return;
    }
    if (value) {
        CreateEntity()->SetIsPlayerShip(true);
    } else {
        playerShipEntity()->Destroy();
    }
}

AudioContext::AudioContext() : EntityContext({"Audio", AudioComponentsLookup::componentNames}) {}

Contexts::Contexts() {
    // Both contexts are members and so already exist here, which lets the indices take a reference
    // to the game context.
    InitializeEntityIndices();
}

Contexts& Contexts::sharedInstance() {
    return Slot<Contexts>();
}

std::array<EntityContextBase*, 2> Contexts::allContexts() {
    return {&audio, &game};
}

void Contexts::Reset() {
    for (EntityContextBase* context : allContexts()) {
        context->Reset();
    }
}

void Contexts::InitializeEntityIndices() {
    // Both indices read the same component: a primary one yields a single entity for a key, a
    // shared one a list.
    game.AddEntityIndex(IdEntityId,
                        std::make_unique<EntityIdIndex>(game, GameComponentsLookup::Id, &IdComponent::EntityId,
                                                        EntityIdIndex::Kind::Primary));
    game.AddEntityIndex(IdGameId, std::make_unique<GameIdIndex>(game, GameComponentsLookup::Id, &IdComponent::GameId,
                                                                GameIdIndex::Kind::Shared));
}

Ref<GameEntity> ContextsExtensions::GetEntityWithIdEntityId(GameContext& context, int EntityId) {
    return dynamic_cast<EntityIdIndex&>(context.GetEntityIndex(Contexts::IdEntityId)).GetEntity(EntityId);
}

const std::vector<Ref<GameEntity>>& ContextsExtensions::GetEntitiesWithIdGameId(GameContext& context,
                                                                                const std::string& GameId) {
    return dynamic_cast<GameIdIndex&>(context.GetEntityIndex(Contexts::IdGameId)).GetEntities(GameId);
}

}  // namespace brinehold
