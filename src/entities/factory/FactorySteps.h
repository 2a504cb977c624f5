#pragma once

#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;
class Node;
class SpriteRenderer;
struct ViewComponent;
struct ZoneObjectStatsData;

/// Steps that the factories share between kinds of entity.
namespace FactorySteps {

[[noreturn]] void ThrowMissing(std::string_view kind, std::string_view id);

/// The record, or a `ContentError` that says which one is missing.
template <class Record>
Ref<Record> Require(Ref<Record> record, std::string_view kind, std::string_view id) {
    if (!record) {
        ThrowMissing(kind, id);
    }
    return record;
}

/// A view whose HUDs hang where its template says.
ViewComponent StandardView(const Handle<Node>& instance);
/// A view whose HUDs hang on its root.
ViewComponent PlainView(const Handle<Node>& instance);

// Each of these does nothing for an entity that has no view, or whose view lacks what it is about.
void SetViewState(GameEntity& entity, std::string_view state);
void AddRigidbody(GameEntity& entity);
void AddColliders(GameEntity& entity);
void AddSphereColliders(GameEntity& entity);
Handle<Node> RenderRoot(const GameEntity& entity);
/// The sprite on the render root, or none.
Handle<SpriteRenderer> Picture(const GameEntity& entity);

/// The smoke of a damaged ship, at the view's pivot for it.
void AddSmoke(GameEntity& entity);
void SetBattleFlags(GameEntity& entity, const ZoneObjectStatsData& stats);
void Announce(std::string_view eventId, const Ref<GameEntity>& entity);

}  // namespace FactorySteps
}  // namespace brinehold
