#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

/// Thin lines over the world, seen through the main camera, for debugging.
namespace brinehold::DebugLines {

/// Shows the line for `duration` seconds of scaled time, and at least in this frame.
void Draw(Vector3 from, Vector3 to, Color color, float duration = 0);

/// How many lines are showing.
int Count();

}  // namespace brinehold::DebugLines
