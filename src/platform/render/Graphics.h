#pragma once

#include <functional>

#include "platform/core/Lifetime.h"
#include "platform/render/DrawList.h"

namespace brinehold {

/// The passes of a frame, back to front.
enum class DrawPass { World, WorldOverlay, Interface };

/// Gathers the picture of a frame. Nothing is drawn unless a window or a test asks for it, so a pass must
/// not change the game.
namespace Graphics {

void AddPass(Owner owner, DrawPass pass, std::function<void(DrawList&)> draw);

/// Runs every pass on the scene as it stands.
DrawList Compose();

}  // namespace Graphics

}  // namespace brinehold
