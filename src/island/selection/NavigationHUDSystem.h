#pragma once

namespace brinehold {

/// Shows the HUDs that lead the player from one object to another.
// TODO(island): everything.
class NavigationHUDSystem {};

}  // namespace brinehold
