#pragma once

#include "platform/core/Ref.h"

namespace brinehold {

class GameEntity;
struct RuntimeGridObjectData;

/// The two directions between a grid object and its saved record. They must agree member by member.
namespace GridObjectRecords {

/// The position is in the coordinates of the object's own map. With `ignoreFortTimer`, a locked fort chest is written
/// with no time left.
Ref<RuntimeGridObjectData> Write(const GameEntity& object, bool ignoreFortTimer);
/// Puts the object on `cell` in its record.
void WritePosition(const GameEntity& cell, RuntimeGridObjectData& record);
/// Gives a freshly spawned object the state that was saved `elapsed` seconds ago, and the look that goes with it.
void Restore(const RuntimeGridObjectData& record, const Ref<GameEntity>& object, double elapsed);

}  // namespace GridObjectRecords

}  // namespace brinehold
