#pragma once

namespace brinehold {

/// A figure of a weapon or an armour at an equipment level: its base plus its gain for each level, rounded to the whole
/// number that battles fight with and cards show (in single precision, halves going to the even neighbour).
float LevelledStat(float base, float addedPerLevel, float level);

}  // namespace brinehold
