#pragma once

namespace brinehold {

/// The game's own page in the platform's store, where the player updates or rates it.
namespace StorePage {

/// The store's details page of the installed application, by its package identifier.
void Open();

}  // namespace StorePage
}  // namespace brinehold
