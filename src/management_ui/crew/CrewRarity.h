#pragma once

#include "platform/core/Color.h"

namespace brinehold {

/// The colour of the frame round a pirate's portrait, by the stars the pirate was born with: the same ladder of
/// common, uncommon, rare, epic and legendary as the frames of guns and armour, so that every card of a pirate, on
/// the deck, in the training hall or in the collection, says the same at a glance.
Color CrewRarityColor(int stars);

}  // namespace brinehold
