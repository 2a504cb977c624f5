/*
 * Lets callers treat ten separate AI components as one ship behaviour. A table holds a test, a
 * getter and a remover for each kind, and both functions walk it instead of naming the kinds. A
 * new kind needs a row here, or it will be neither found nor removed.
 */
#include <array>

#include "commands/utilities/GameUtils.h"
#include "entities/GameEntity.h"
#include "entities/components/AIComponents.h"

namespace brinehold {

namespace {

/// One kind of behaviour that a ship can carry.
struct Behaviour {
    bool (GameEntity::*isOn)() const;
    AIShipComponent& (*get)(const GameEntity&);
    void (GameEntity::*remove)();
};

// Turns an accessor into a plain function that returns the shared base type, so that accessors of
// different component types fit in one table column.
template <auto Accessor>
AIShipComponent& Get(const GameEntity& ship) {
    return (ship.*Accessor)();
}

// The order matters to GetAiShipComponent, which returns the first match: a ship with both aIFlee
// and aIFighter yields aIFlee.
constexpr auto Behaviours = std::to_array<Behaviour>({
    {&GameEntity::hasAIFlee, Get<&GameEntity::aIFlee>, &GameEntity::RemoveAIFlee},
    {&GameEntity::hasAIFighter, Get<&GameEntity::aIFighter>, &GameEntity::RemoveAIFighter},
    {&GameEntity::hasAIHealer, Get<&GameEntity::aIHealer>, &GameEntity::RemoveAIHealer},
    {&GameEntity::hasAIRamming, Get<&GameEntity::aIRamming>, &GameEntity::RemoveAIRamming},
    {&GameEntity::hasAITrail, Get<&GameEntity::aITrail>, &GameEntity::RemoveAITrail},
    {&GameEntity::hasAIAOE, Get<&GameEntity::aIAOE>, &GameEntity::RemoveAIAOE},
    {&GameEntity::hasAIFighterOpponent, Get<&GameEntity::aIFighterOpponent>, &GameEntity::RemoveAIFighterOpponent},
    {&GameEntity::hasAIRammingOpponent, Get<&GameEntity::aIRammingOpponent>, &GameEntity::RemoveAIRammingOpponent},
    {&GameEntity::hasAITrailOpponent, Get<&GameEntity::aITrailOpponent>, &GameEntity::RemoveAITrailOpponent},
    {&GameEntity::hasAIAOEOpponent, Get<&GameEntity::aIAOEOpponent>, &GameEntity::RemoveAIAOEOpponent},
});

}  // namespace

AIShipComponent* GameUtils::GetAiShipComponent(const Ref<GameEntity>& entity) {
    for (const Behaviour& behaviour : Behaviours) {
        if ((*entity.*behaviour.isOn)()) {
            // The pointer leads to the ship's own component, so it must not be used once that
            // component is removed.
            return &behaviour.get(*entity);
        }
    }
    return nullptr;
}

void GameUtils::RemoveAiShipComponent(const Ref<GameEntity>& entity) {
    for (const Behaviour& behaviour : Behaviours) {
        // The walk goes on after a match, since a ship may carry several kinds at once.
        if ((*entity.*behaviour.isOn)()) {
            (*entity.*behaviour.remove)();
        }
    }
}

}  // namespace brinehold
