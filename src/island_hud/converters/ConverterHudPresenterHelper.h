#pragma once

namespace brinehold {

/// The rules behind the HUD of a converter.
// TODO(island_hud): everything.
class ConverterHudPresenterHelper {};

}  // namespace brinehold
