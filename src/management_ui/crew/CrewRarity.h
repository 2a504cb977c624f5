#pragma once

#include "platform/core/Color.h"

namespace brinehold {

struct GameConfig;

/// The colour of the frame round a pirate's portrait, by the stars the pirate was born with: one star is common, five
/// legendary, in the game's own colours of rarity, as the frames of guns and armour. So every card of a pirate, on the
/// deck, in the training hall or in the collection, says the same at a glance. A rarity without a colour of its own
/// is framed in grey, as is any without the config.
Color CrewRarityColor(int stars, const GameConfig* config);

}  // namespace brinehold
