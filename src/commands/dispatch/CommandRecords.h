#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace brinehold {

struct CommandData;

/// The command records that code most often builds. Each is new, so the caller may set further members.
namespace CommandRecords {

Ref<CommandData> SpawnOnGrid(const std::string& objectId, int count = 1);
/// With the floating effect. `target` tells analytics what it was earned for.
Ref<CommandData> AddXp(int amount, const std::string& target);

}  // namespace CommandRecords

}  // namespace brinehold
