#pragma once

#include <string>
#include <vector>

namespace brinehold {

class DataProviderSystem;

/// What a new pirate level opens, read from the tables that name a level for it: a bigger hull, waters under the
/// fog, a stronghold's stage and the features that wait for a level. Most telling first.
namespace LevelUnlocks {

/// The terms of what opens at exactly that level.
std::vector<std::string> TermsAt(DataProviderSystem& data, int level);

/// The terms of the counters that join the top bar at exactly that level, each with what it counts.
std::vector<std::string> CountersAt(DataProviderSystem& data, int level);

/// What the level-up popup says: what the level opens and the counters that it brings, or nothing when the level
/// opens nothing by name.
std::string Sentence(DataProviderSystem& data, int level);

}  // namespace LevelUnlocks

}  // namespace brinehold
