#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

struct CommandData;
struct GridObjectData;

/// The command records with which a level is filled.
namespace SpawnRecords {

/// One object, with all the fanfare of a new one.
Ref<CommandData> NewObject(const std::string& objectId, int level = 0);
/// One object that was there all along: it is not animated, and runs its level-load command instead of its spawn one.
Ref<CommandData> LoadedObject(const std::string& objectId, int level = 0);
/// The same for dead land, which takes the shape of the object that it holds, if any.
Ref<CommandData> LoadedDeadLand(const std::string& objectId, int level, const Ref<GridObjectData>& contained);
/// The same for a pirate.
Ref<CommandData> LoadedCrewMember(const std::string& crewId);

}  // namespace SpawnRecords

}  // namespace brinehold
