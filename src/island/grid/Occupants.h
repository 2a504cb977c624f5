#pragma once

#include <string_view>

#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;

/// Questions about an entity's place on the grid. Each also takes one that is no grid object, or has been destroyed.
namespace Occupants {

bool IsPlaced(const GameEntity& entity);
bool HasLockedPivot(const GameEntity& entity);
bool CoversLockedCell(const GameEntity& entity);
/// A grid object answers a finger only while it stands on cells that are all unlocked. Anything else always does.
bool IsTouchable(const GameEntity& entity);
bool MayStandOn(const GameEntity& entity, std::string_view cellType);
/// The first of its cells that has this type, or none.
Ref<GameEntity> CellOfType(const GameEntity& entity, std::string_view cellType);

/// Draws a carried object above the island, and among its neighbours again.
void Raise(const Ref<GameEntity>& entity);
void Lower(const Ref<GameEntity>& entity);
/// Shows or hides a named part of its view, if it has one.
void ShowChild(const GameEntity& entity, std::string_view id, bool shown);

}  // namespace Occupants

}  // namespace brinehold
