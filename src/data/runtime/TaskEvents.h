#pragma once

#include <string>

#include "data/records/enums/TaskType.h"
#include "platform/core/Variant.h"

namespace brinehold {

/// How gameplay tells chapters and chest missions what the player has done.
namespace TaskEvents {

/// "event_" followed by the type's name.
std::string IdOf(TaskType type);
/// Announces on the bus of `Variant`s.
void Dispatch(TaskType type, Variant payload);

}  // namespace TaskEvents

}  // namespace brinehold
