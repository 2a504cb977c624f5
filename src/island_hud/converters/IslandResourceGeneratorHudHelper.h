#pragma once

namespace brinehold {

/// The rules behind the HUD of a resource generator.
// TODO(island_hud): everything.
class IslandResourceGeneratorHudHelper {};

}  // namespace brinehold
